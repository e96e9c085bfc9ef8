; A program as a person would read it: a routine called from three places,
; a table of data addresses read by index, a byte count in an LXI that
; happens to equal an address of the tape, strings in KOI-7 (Russian as
; the screen shows it) and in ASCII, and picture bytes that are printable
; without being text.
include 'markers.inc'
tape_header 'READ  '
include 'MacroKR580.asm'
PUTCH = $F809
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
 Lxi H, task
 Call puts
 Lxi H, press
 Call puts
 Lda level
 Call message_of
 Call puts
 Lxi H, sprite
 Shld sprite_at
; The count of screen bytes to clear, not an address.
 Lxi B, $0180
 Lxi H, $4000
clear:
 Mvi M, $00
 Inx H
 Dcx B
 Mov A,B
 Ora C
 JNZ clear
 Lda lives
 Dcr A
 Sta lives
 RET
; HL = the address of message A from the table of messages.
message_of:
 Add A
 Mov E,A
 Mvi D, $00
 Lxi H, messages
 Dad D
 Mov E,M
 Inx H
 Mov D,M
 xchg
 RET
; Prints the text at HL up to its zero byte.
puts:
 Mov A,M
 Ora A
 RZ
 Call PUTCH
 Inx H
 JMP puts
data_here
messages:
 dw won, lost, again
level:
 db $01
lives:
 db $03
sprite_at:
 dw $0000
sprite:
 db $3C, $7E, $FF, $DB, $FF, $7E, $3C, $18
 db $54, $41, $65, $40, $58, $00, $81, $C3
 db $24, $5A, $A5, $5A, $24, $00, $00, $00
task:
 db 'BA{A zAdA~A-zAbPATx CEKPETHyj', 0
press:
 db 'PRESS ANY KEY', 0
won:
 db 'YOU WON', 0
lost:
 db 'THE SNAKE GROWS WITH EVERY APPLE IT EATS; DO NOT BITE YOUR OWN TAIL OR THE WALL', 0
again:
 db 'E}E PAZ? (d/n)', 0
end_:
