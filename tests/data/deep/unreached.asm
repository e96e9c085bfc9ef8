; Small routines that nothing refers to, between code: a copy routine and a
; setter after a JMP, and the RET a compiler puts after an endless loop.
include 'markers.inc'
tape_header 'UNREAC'
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
 Call setup
 JMP main_loop
copy:
 Mov A,M
 Stax D
 Inx H
 Inx D
 Dcr C
 JNZ copy
 RET
set_mode:
 Mvi A, $01
 Sta mode
 RET
setup:
 Xra A
 Sta mode
 Call beep
 RET
main_loop:
 Call GETCH
 Call PUTCH
 JMP main_loop
 RET
beep:
 Mvi A, $07
 Call PUTCH
 RET
data_here
mode:
 db $00
end_:
