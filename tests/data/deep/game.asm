; A small game in the shape of the real ones: a title loop whose per-frame
; routine is rewritten by SHLD into a CALL, keys dispatched through a table
; of code addresses, the game's states through a table of JMPs, sprites
; and texts between the routines, a table of data addresses and a table of
; bytes that are read through HL but never jumped to.
include 'markers.inc'
tape_header 'GAME  '
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
KBHIT = $F812
BEEP = $F81B
CLRSCR = $F836
SCREEN = $4000
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
 Call CLRSCR
 Lxi H, title_frame
 Shld frame + 1
 Xra A
 Sta state
frame_loop:
frame:
 Call no_frame
 Call KBHIT
 Ora A
 JZ frame_loop
 Call GETCH
 Cpi '4'
 JNC frame_loop
 Sui '0'
 JC frame_loop
 Add A
 Mov E,A
 Mvi D, $00
 Lxi H, keys
 Dad D
 Mov E,M
 Inx H
 Mov D,M
 xchg
 PCHL
data_here
keys:
 dw key_start, key_sound, key_help, key_quit
title_text:
 db 'PRESS 0 TO PLAY', 0
help_text:
 db "Keys: 0 play, 1 sound, 2 help, 3 quit. Don't panic!", 0
code_here
no_frame:
 RET
title_frame:
 Lxi H, title_text
 Call puts
 RET
game_frame:
 Lda state
 Mov C,A
 Add A
 Add C
 Mov C,A
 Mvi B, $00
 Lxi H, states
 Dad B
 PCHL
data_here
sprite_ship:
 db $18, $3C, $7E, $FF, $DB, $FF, $66, $C3
sprite_rock:
 db $3C, $7E, $FF, $FF, $FF, $FF, $7E, $3C
code_here
key_start:
 Lxi H, game_frame
 Shld frame + 1
 Mvi A, $01
 Sta state
 JMP frame_loop
key_sound:
 Call BEEP
 JMP frame_loop
key_help:
 Lxi H, help_text
 Call puts
 JMP frame_loop
key_quit:
 Lxi H, title_frame
 Shld frame + 1
 JMP frame_loop
states:
 JMP state_idle
 JMP state_fly
 JMP state_crash
data_here
state:
 db $00
shapes:
 dw sprite_ship, sprite_rock
wave:
 db $00, $03, $06, $09, $0C, $0F, $12, $15, $18, $1B, $1E, $21, $24, $27, $2A, $2D
code_here
state_idle:
 RET
state_fly:
 Lda position
 Inr A
 Ani $0F
 Sta position
 Mov E,A
 Mvi D, $00
 Lxi H, wave
 Dad D
 Mov A,M
 Mov L,A
 Mvi H, SCREEN shr 8
 Shld target
 Lxi H, shapes
 Mov E,M
 Inx H
 Mov D,M
 Lhld target
 xchg
 Call draw
 RET
state_crash:
 Lxi H, shapes + 2
 Mov E,M
 Inx H
 Mov D,M
 Lxi H, SCREEN
 xchg
 Call draw
 Mvi A, $02
 Sta state
 RET
; Copies the eight bytes of the sprite at HL to the screen at DE.
draw:
 Mvi B, $08
draw_row:
 Mov A,M
 Stax D
 Inx H
 Inx D
 Dcr B
 JNZ draw_row
 RET
; Prints the text at HL up to its zero byte.
puts:
 Mov A,M
 Ora A
 RZ
 Call PUTCH
 Inx H
 JMP puts
data_here
position:
 db $00
target:
 dw $0000
end_:
