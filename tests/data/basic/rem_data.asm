; A BASIC program, as a type-D3 tape, whose REM and DATA lines and strings
; hold bytes above 7F that are characters, not tokens: after REM the rest
; of the line, in DATA up to the next ':' outside quotes, and inside quotes.
; Line 40 comes twice, as a program merged by hand may have it.
include 'BasicPK01.asm'

db 'LVOV/2.0/', $D3
db 'dannye'                ; ДАННЫЕ
org $1723

; 10 REM {$C1}{$80} ГРАФИКА
L10: dw L20, 10
    db tkREM, ' ', $C1, $80, ' grafika', 0
; 20 DATA 1,{$95},"A:B",2:PRINT"{$8E}"
L20: dw L30, 20
    db tkDATA, ' 1,', $95, ',"A:B",2:', tkPRINT, '"', $8E, '"', 0
; 30 PRINT"X{$07}":REM {$FF}
L30: dw L40, 30
    db tkPRINT, '"X', $07, '":', tkREM, ' ', $FF, 0
; 40 DATA ЮЛА{$A0}
L40: dw L40b, 40
    db tkDATA, ' `la', $A0, 0
; 40 READ A$:PRINT A$
L40b: dw L50, 40
    db tkREAD, ' A$:', tkPRINT, ' A$', 0
; 50 END
L50: dw L_end, 50
    db tkEND, 0
L_end: dw 0
    db 0, 0, 0, 0, 0
