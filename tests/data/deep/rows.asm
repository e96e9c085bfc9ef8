; A board of four rows drawn through a table of their addresses, after a
; buffer is cleared with a byte count in BC. The count, 320 ($0140), is
; also an address inside the tape: traced as it is, "Lxi B" names it as a
; label. The table of row addresses is data that no instruction reads by
; name, so nothing but a control file names its rows.
include 'markers.inc'
tape_header 'ROWS  '
include 'MacroKR580.asm'
GETCH = $F803
PUTCH = $F809
buffer = $4000
buffer_size = 320
org $0100
Begin_:
START:
code_here
 Lxi SP, $7F00
 Lxi H, buffer
 Lxi B, buffer_size
clear:
 Mvi M, $00
 Inx H
 Dcx B
 Mov A,B
 Ora C
 Jnz clear
 Lxi H, rows
 Mvi C, 4
next_row:
 Mov E,M
 Inx H
 Mov D,M
 Inx H
 Push H
 xchg
 Call puts
 Pop H
 Dcr C
 Jnz next_row
 Call GETCH
 JMP START
; Prints the text at HL up to its zero byte.
puts:
 Mov A,M
 Ora A
 RZ
 Call PUTCH
 Inx H
 JMP puts
data_here
rows:
 dw row0, row1, row2, row3
row0:
 db '#..............#', 13, 10, 0
row1:
 db '#...##....##...#', 13, 10, 0
row2:
 db '#......##......#', 13, 10, 0
row3:
 db '################', 13, 10, 0
end_:
