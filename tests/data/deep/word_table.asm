; A command loop: a key 0 to 3 picks a routine through a table of their
; addresses, read with MOV E,M / INX H / MOV D,M / XCHG / PCHL; a second
; dispatcher reads the same kind of table with MOV A,M / INX H / MOV H,M /
; MOV L,A.
include 'markers.inc'
tape_header 'WORDS '
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
BEEP = $F81B
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
command:
 Call GETCH
 Ani $03
 Add A
 Mov E,A
 Mvi D, $00
 Lxi H, commands
 Dad D
 Mov E,M
 Inx H
 Mov D,M
 xchg
 PCHL
data_here
commands:
 dw show_help, show_name, ring, next_page
help:
 db 'Keys: 0-3', 0
name:
 db "It's me", 0
code_here
show_help:
 Lxi H, help
 Call puts
 JMP command
show_name:
 Lxi H, name
 Call puts
 JMP command
ring:
 Call BEEP
 JMP command
next_page:
 Lda page
 Inr A
 Ani $01
 Sta page
 Add A
 Mov C,A
 Mvi B, $00
 Lxi H, pages
 Dad B
 Mov A,M
 Inx H
 Mov H,M
 Mov L,A
 PCHL
data_here
pages:
 dw page_one, page_two
page:
 db $00
code_here
page_one:
 Mvi A, '1'
 Call PUTCH
 JMP command
page_two:
 Mvi A, '2'
 Call PUTCH
 JMP command
; Prints the text at HL up to its zero byte.
puts:
 Mov A,M
 Ora A
 RZ
 Call PUTCH
 Inx H
 JMP puts
end_:
