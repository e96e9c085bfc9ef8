; A main loop whose CALL is rewritten: LXI H with a routine and SHLD into
; the CALL's operand pick what the loop calls; a state machine rewrites the
; operand of a JMP the same way.
include 'markers.inc'
tape_header 'HOOKS '
include 'MacroKR580.asm'
GETCH = $F803
KBHIT = $F812
PUTCH = $F809
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
 Lxi H, title_tick
 Shld hook + 1
main_loop:
hook:
 Call idle
 Call KBHIT
 Ora A
 JZ main_loop
 Call GETCH
 Lxi H, game_tick
 Shld hook + 1
state:
 JMP state_start
idle:
 RET
data_here
score:
 db $00, $00, $00
code_here
title_tick:
 Mvi A, 'T'
 Call PUTCH
 RET
game_tick:
 Lxi H, score
 Inr M
 RET
state_start:
 Lxi H, state_play
 Shld state + 1
 JMP main_loop
state_play:
 Lxi H, state_over
 Shld state + 1
 JMP main_loop
state_over:
 Lxi H, state_start
 Shld state + 1
 JMP main_loop
end_:
