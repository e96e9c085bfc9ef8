; A RET turned into a NOP while the program runs: XRA A / STA over it lets
; the routine go on into the bytes after it, MVI A, 0C9h / STA puts the RET
; back. A second routine is opened by SUB A.
include 'markers.inc'
tape_header 'PATRET'
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
main_loop:
 Call check_lines
 Call GETCH
 Cpi ' '
 JNZ closed
 Xra A
 Sta check_lines_3
 Sub A
 Sta count_ret
 JMP main_loop
closed:
 Mvi A, $C9
 Sta check_lines_3
 Sta count_ret
 Call count
 JMP main_loop
check_lines:
 Lda lines
 Ora A
 JZ check_lines_3
 Dcr A
 Sta lines
check_lines_3:
 RET
 Mvi A, '#'
 Call PUTCH
 Lxi H, lines
 Inr M
 RET
count:
 Lda lines
count_ret:
 RET
 Adi '0'
 Call PUTCH
 RET
data_here
lines:
 db $03
end_:
