; A greeting and two sprites: the program prints a text through the ROM,
; then copies the first sprite to the screen. The sprites, the texts and a
; table of the two routines are what the control file sprite.ctl marks.
use16
db 'LVOV/2.0/', $D0
db 'SPRITE'
dw Begin_
dw end_-1
dw START
include 'MacroKR580.asm'
PUTCH = $F809
org $8000
Begin_:
START:
 Lxi H, message
 Call print
 Mvi A, $02
 Out $C3
 Lxi H, sprite1
 Lxi D, $4000
 Mvi B, 8
 Call copy
 Mvi A, $03
 Out $C3
 Lhld routines
 PCHL
print:
 Mov A,M
 Ora A
 RZ
 Call PUTCH
 Inx H
 JMP print
copy:
 Mov A,M
 Stax D
 Inx H
 Inx D
 Dcr B
 JNZ copy
 RET
message:
 db 'HELLO, LVOV', 0
routines:
 dw print, copy
; 8 pixels a row, 4 rows: 0123 3210 / 1111 2222 / 3333 0000 / 0303 3030
sprite1:
 db $35, $CA, $0F, $F0, $FF, $00, $55, $AA
; 8 pixels a row, 2 rows and half a row: 2200 1133 / 0001 3000 / 1230
sprite2:
 db $C0, $3F, $01, $88, $6A
; The screen shows these small Latin letters as the Cyrillic capitals
; of "ПРИВЕТ".
privet:
 db 'priwet', 0
end_:
