; A BASIC program, as a type-D3 tape, that stops making sense: line 20
; holds the byte EE, which names no keyword, and the link of line 30
; points back to line 10. Lines 10 and 20 read as lines; from line 30 on
; the listing holds bytes.
include 'BasicPK01.asm'

db 'LVOV/2.0/', $D3
db 'broken'
org $1723

; 10 PRINT"A"
L10: dw L20, 10
    db tkPRINT, '"A"', 0
; 20 X=1{$EE}2
L20: dw L30, 20
    db 'X', tkEQUAL, '1', $EE, '2', 0
; 30 GOTO 10, with its link pointing back
L30: dw L10, 30
    db tkGOTO, '10', 0
; 40 END
L40: dw L_end, 40
    db tkEND, 0
L_end: dw 0
