; guided.asm: a small program with every kind of data a control file can
; describe; assembled with fasm and MacroKR580.asm into guided.lvt.
;   fasm guided.asm guided.lvt
; Its code: 4000-4019 and the two handlers 4038-4039, reached only through
; the table at 4030 (PCHL). Data: 401A-4037.
PUTCH = $F809

use16
db     'LVOV/2.0/', $D0
db     'GUIDED'
dw     Begin_
dw     end_-1
dw     Main
include 'MacroKR580.asm'

org $4000
Begin_:
Main:
Lxi H, Greeting
Call Print
Call PUTCH
Lhld Handlers
PCHL
JMP Main

Print:
Mov A,M
Ora A
RZ
Call PUTCH
Inx H
JMP Print

Padding:
DB 0, 0, 0, 0, 0, 0
Greeting:
DB 'It''s 1', 0
Steps:
DB 1, 2, 3, 4, 5, 6, 7, 8, 9
Handlers:
DW Handler1, Handler2
Routines:
DW Print, $1234
Handler1:
RET
Handler2:
RET
end_:
