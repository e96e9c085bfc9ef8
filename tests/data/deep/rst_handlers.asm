; A program loaded at 0000 that puts its own routines on the restart
; vectors and calls them with RST: RST 1 prints A, RST 2 prints the text at
; HL, RST 7 waits for a key.
include 'markers.inc'
tape_header 'RESTRT'
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
org $0000
Begin_:
START:
code_here
 JMP main
data_here
 times $0008 - $ db $FF
code_here
print_char:
 Push PSW
 Call PUTCH
 Pop PSW
 RET
data_here
 times $0010 - $ db $00
code_here
print_text:
 Mov A,M
 Ora A
 RZ
 rst 1
 Inx H
 JMP print_text
data_here
 times $0038 - $ db $FF
code_here
wait_key:
 Call GETCH
 RET
data_here
greeting:
 db 'Hello', 0
code_here
main:
 Lxi SP, $7F00
 Lxi H, greeting
 rst 2
 Mvi A, '!'
 rst 1
 rst 7
 JMP main
end_:
