; A menu: the keys 1 to 4 pick an action through a table of JMP
; instructions, indexed by three times the key.
include 'markers.inc'
tape_header 'MENU  '
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
BEEP = $F81B
CLRSCR = $F836
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
menu:
 Lxi H, prompt
 Call puts
 Call GETCH
 Sui '1'
 JC menu
 Cpi 4
 JNC menu
 Lxi H, actions
 Mov C,A
 Mvi B, $00
 Dad B
 Dad B
 Dad B
 PCHL
data_here
prompt:
 db 'Key 1-4? ', 0
code_here
; Prints the text at HL up to its zero byte.
puts:
 Mov A,M
 Ora A
 RZ
 Call PUTCH
 Inx H
 JMP puts
actions:
 JMP action_beep
 JMP action_clear
 JMP action_draw
 JMP action_quit
action_beep:
 Call BEEP
 JMP menu
action_clear:
 Call CLRSCR
 JMP menu
action_draw:
 Lxi H, sprite
 Lxi D, $4000
 Mvi B, $08
draw_row:
 Mov A,M
 Stax D
 Inx H
 Inx D
 Dcr B
 JNZ draw_row
 JMP menu
action_quit:
 RET
data_here
sprite:
 db $3E, $C3, $21, $CD, $11, $C3, $01, $CA
end_:
