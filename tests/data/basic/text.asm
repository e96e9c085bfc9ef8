; A BASIC program saved as text with SAVE, a type-EA tape: lines ending
; with 0D 0A, and 1A after the last one.
db 'LVOV/2.0/', $EA
db 'tekst '                ; ТЕКСТ
db '10 REM tekst', $0D, $0A            ; 10 REM ТЕКСТ
db '20 PRINT"priwet, mir!"', $0D, $0A  ; 20 PRINT"ПРИВЕТ, МИР!"
db '30 GOTO 20', $0D, $0A
db $1A
