; Data between code that decodes cleanly and ends in C9: a record read
; through LDA of one of its bytes, and a table loaded by LXI. Nothing may
; list them as code.
include 'markers.inc'
tape_header 'GAPDAT'
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
 Call show
 Call finish
 JMP START
data_here
record:
 db $3E, $05, $06, $07, $C9
code_here
show:
 Lda record + 2
 Call PUTCH
 Lxi H, steps
 Mov A,M
 Call PUTCH
 RET
data_here
steps:
 db $00, $04, $0C, $C9
code_here
finish:
 Call GETCH
 RET
end_:
