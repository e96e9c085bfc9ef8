; Routines passed in HL: the caller loads a routine's address and calls a
; decoder that stores HL into the operand of a JMP inside itself before it
; branches, calls or changes HL, and jumps there later. One caller passes
; its routine through a relay that keeps HL; one reaches the decoder by JMP.
include 'markers.inc'
tape_header 'CALLBK'
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
main_loop:
 Lxi H, check_figure
 Call decode_figure
 Lxi H, check_line
 Call relay
 Call tail_caller
 Call GETCH
 JMP main_loop
relay:
 Mvi B, $03
 Call decode_figure
 RET
tail_caller:
 Lxi H, check_row
 JMP decode_figure
decode_figure:
 Shld apply + 1
 Lxi D, figure
 Mvi C, $04
decode_next:
 Ldax D
 Ora A
 JZ decode_done
apply:
 JMP $0000
decode_back:
 Inx D
 Dcr C
 JNZ decode_next
decode_done:
 RET
data_here
figure:
 db $01, $02, $00, $04
code_here
check_figure:
 Cpi $02
 JNZ decode_back
 Mvi A, '*'
 Call PUTCH
 JMP decode_back
check_line:
 Ani $01
 JZ decode_back
 Mvi A, '-'
 Call PUTCH
 JMP decode_back
check_row:
 Cpi $04
 JC decode_back
 Mvi A, '|'
 Call PUTCH
 JMP decode_back
end_:
