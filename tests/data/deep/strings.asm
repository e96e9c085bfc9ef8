; Messages: texts printed through a routine that stops at a zero byte,
; texts with both kinds of quote, a short one, and a table of bytes after a
; RET.
include 'markers.inc'
tape_header 'TEXTS '
include 'MacroKR580.asm'
PUTCH = $F809
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
 Lxi H, title
 Call puts
 Lxi H, quoted
 Call puts
 Lxi H, brief
 Call puts
 Lxi H, digits
 Mvi B, $04
show_digits:
 Mov A,M
 Call PUTCH
 Inx H
 Dcr B
 JNZ show_digits
 RET
data_here
digits:
 db $30, $31, $32, $33
title:
 db 'SNAKE ', $7E, ' GAME', $0D, $0A, 0
quoted:
 db "Don't say ", '"no"', 0
brief:
 db 'OK', 0
code_here
; Prints the text at HL up to its zero byte.
puts:
 Mov A,M
 Ora A
 RZ
 Call PUTCH
 Inx H
 JMP puts
data_here
credits:
 db 'by the tapelist tests', $00, $FF, $FF
end_:
