; A BASIC program that uses every keyword token, as a type-D3 tape.
include 'BasicPK01.asm'

db 'LVOV/2.0/', $D3
db 'tokeny'
org $1723

; 10 REM ВСЕ КЛЮЧЕВЫЕ СЛОВА
L10: dw L20, 10
    db tkREM, ' wse kl`~ewye slowa', 0
; 20 CLS:COLOR 1,2,3:BEEP
L20: dw L30, 20
    db tkCLS, ':', tkCOLOR, ' 1,2,3:', tkBEEP, 0
; 30 DIM A(10),B$(5)
L30: dw L40, 30
    db tkDIM, ' A(10),B$(5)', 0
; 40 FOR I=1 TO 10 STEP 2:A(I)=SGN(I)+INT(I)-ABS(I)*SQR(I)/RND(1)^2:NEXT I
L40: dw L50, 40
    db tkFOR, ' I', tkEQUAL, '1 ', tkTO, ' 10 ', tkSTEP, ' 2:A(I)', tkEQUAL, tkSGN, '(I)', tkPLUS, tkINT, '(I)', tkMINUS, tkABS, '(I)', tkTIMES, tkSQR, '(I)', tkDIVIDE, tkRND, '(1)', tkPOWER, '2:', tkNEXT, ' I', 0
; 50 IF A(1)>0 AND A(2)<1 OR NOT A(3)=0 THEN 70
L50: dw L60, 50
    db tkIF, ' A(1)', tkGREATER, '0 ', tkAND, ' A(2)', tkLESS, '1 ', tkOR, ' ', tkNOT, ' A(3)', tkEQUAL, '0 ', tkTHEN, ' 70', 0
; 60 GOSUB 200:GOTO 80
L60: dw L70, 60
    db tkGOSUB, ' 200:', tkGOTO, ' 80', 0
; 70 ON I GOTO 10,20
L70: dw L80, 70
    db tkON, ' I ', tkGOTO, ' 10,20', 0
; 80 PRINT TAB(5);SPC(2);LEN(B$(1));STR$(1);VAL("1");ASC("A");CHR$(65)
L80: dw L90, 80
    db tkPRINT, ' ', tkTAB, '5);', tkSPC, '2);', tkLEN, '(B$(1));', tkSTR$, '(1);', tkVAL, '("1");', tkASC, '("A");', tkCHR$, '(65)', 0
; 90 PRINT LEFT$("AB",1);RIGHT$("AB",1);MID$("ABC",2,1);HEX$(255)
L90: dw L100, 90
    db tkPRINT, ' ', tkLEFT$, '("AB",1);', tkRIGHT$, '("AB",1);', tkMID$, '("ABC",2,1);', tkHEX$, '(255)', 0
; 100 X=USR(0)+FRE(0)+INP(1)+POS(0)+LOG(1)+EXP(1)+COS(1)+SIN(1)+TAN(1)
L100: dw L110, 100
    db 'X', tkEQUAL, tkUSR, '(0)', tkPLUS, tkFRE, '(0)', tkPLUS, tkINP, '(1)', tkPLUS, tkPOS, '(0)', tkPLUS, tkLOG, '(1)', tkPLUS, tkEXP, '(1)', tkPLUS, tkCOS, '(1)', tkPLUS, tkSIN, '(1)', tkPLUS, tkTAN, '(1)', 0
; 110 X=ATN(1)+PEEK(1)+POINT(1,1)+VARPTR(A)+CSRLIN+VPEEK(1)
L110: dw L120, 110
    db 'X', tkEQUAL, tkATN, '(1)', tkPLUS, tkPEEK, '(1)', tkPLUS, tkPOINT, '(1,1)', tkPLUS, tkVARPTR, '(A)', tkPLUS, tkCSRLIN, tkPLUS, tkVPEEK, '(1)', 0
; 120 K$=INKEY$:READ X:RESTORE:DATA 1,2
L120: dw L130, 120
    db 'K$', tkEQUAL, tkINKEY$, ':', tkREAD, ' X:', tkRESTORE, ':', tkDATA, ' 1,2', 0
; 130 LET Y=1:DEF FN F(X)=X*2:Y=FN F(2)
L130: dw L140, 130
    db tkLET, ' Y', tkEQUAL, '1:', tkDEF, ' ', tkFN, ' F(X)', tkEQUAL, 'X', tkTIMES, '2:Y', tkEQUAL, tkFN, ' F(2)', 0
; 140 PLOT 1,1:DRAW 2,2:LINE 1,1,2,2:PSET 1,1:PRESET 1,1:CIRCLE 10,10,5:PAINT 10,10
L140: dw L150, 140
    db tkPLOT, ' 1,1:', tkDRAW, ' 2,2:', tkLINE, ' 1,1,2,2:', tkPSET, ' 1,1:', tkPRESET, ' 1,1:', tkCIRCLE, ' 10,10,5:', tkPAINT, ' 10,10', 0
; 150 POKE 1,1:VPOKE 1,1:OUT 1,1:WAIT 1,1:LOCATE 1,1:SOUND 1,1:BAUD 1
L150: dw L160, 150
    db tkPOKE, ' 1,1:', tkVPOKE, ' 1,1:', tkOUT, ' 1,1:', tkWAIT, ' 1,1:', tkLOCATE, ' 1,1:', tkSOUND, ' 1,1:', tkBAUD, ' 1', 0
; 160 GET 1:PUT 1:INPUT A:STOP
L160: dw L170, 160
    db tkGET, ' 1:', tkPUT, ' 1:', tkINPUT, ' A:', tkSTOP, 0
; 170 CONT:LIST:CLEAR:CLOAD"A":CSAVE"A":NEW
L170: dw L180, 170
    db tkCONT, ':', tkLIST, ':', tkCLEAR, ':', tkCLOAD, '"A":', tkCSAVE, '"A":', tkNEW, 0
; 180 LOAD"A":MERGE"A":SAVE"A":SLOAD"A"
L180: dw L190, 180
    db tkLOAD, '"A":', tkMERGE, '"A":', tkSAVE, '"A":', tkSLOAD, '"A"', 0
; 190 BSAVE"A",1,2:BLOAD"A":RUN:DELETE 10:RENUM:EDIT 10:END
L190: dw L200, 190
    db tkBSAVE, '"A",1,2:', tkBLOAD, '"A":', tkRUN, ':', tkDELETE, ' 10:', tkRENUM, ':', tkEDIT, ' 10:', tkEND, 0
; 200 RETURN
L200: dw L_end, 200
    db tkRETURN, 0
L_end: dw 0
    db 0, 0, 0, 0, 0
