; An SHLD into a data word: the routine stores HL into a pointer that
; follows a data byte that reads as JMP, so the address passed in HL is
; no code. It must stay data.
include 'markers.inc'
tape_header 'SHLDDA'
include 'MacroKR580.asm'
PUTCH = $F809
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
 Lxi H, message
 Call keep_pointer
 Call print
 JMP START
keep_pointer:
 Shld pointer
 RET
print:
 Lhld pointer
print_next:
 Mov A,M
 Ora A
 RZ
 Call PUTCH
 Inx H
 JMP print_next
data_here
kind:
 db $C3
pointer:
 dw $0000
message:
 db $3E, 'Hi', $C9, 0
end_:
