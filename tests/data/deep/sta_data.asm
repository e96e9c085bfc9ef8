; A STA over a byte C9 in data, with A cleared by XRA A: the byte is a flag
; the program reads, not a RET, and what follows it stays data.
include 'markers.inc'
tape_header 'STADAT'
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
 Call GETCH
 Xra A
 Sta flag
 Lda flag
 Call PUTCH
 JMP START
data_here
flag:
 db $C9
after:
 db $3E, $41, $C9
end_:
