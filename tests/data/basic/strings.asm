; A BASIC program with KOI-7 letters in its strings, as a type-D3 tape.
include 'BasicPK01.asm'

db 'LVOV/2.0/', $D3
db 'rqdki '
org $1723

; 10 REM ПРОГРАММА
L10: dw L20, 10
    db tkREM, ' programma', 0
; 20 PRINT"ПРИВЕТ, МИР!"
L20: dw L30, 20
    db tkPRINT, '"priwet, mir!"', 0
; 30 INPUT"ВАШЕ ИМЯ";A$
L30: dw L40, 30
    db tkINPUT, '"wa{e imq";A$', 0
; 40 IF A$="" THEN 30
L40: dw L50, 40
    db tkIF, ' A$', tkEQUAL, '"" ', tkTHEN, ' 30', 0
; 50 PRINT"ДОБРЫЙ ДЕНЬ, ";A$;"! ЭТО ЩИТ И ЮЛА"
L50: dw L60, 50
    db tkPRINT, '"dobryj denx, ";A$;"! |to }it i `la"', 0
; 60 PRINT"ЧАЙ, ЖУК, ЦАПЛЯ, ХОР, ФЕН, ГЫ, ЗУБ, ШУМ"
L60: dw L65, 60
    db tkPRINT, '"~aj, vuk, caplq, hor, fen, gy, zub, {um"', 0
; 65 PRINT"IT'S"
L65: dw L70, 65
    db tkPRINT, '"IT''S"', 0
; 70 GOTO 20
L70: dw L_end, 70
    db tkGOTO, ' 20', 0
L_end: dw 0
    db 0, 0, 0, 0, 0
