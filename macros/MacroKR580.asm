; MacroKR580.asm: the KR580 dialect of tapelist-std
;
; Teaches FASM the 8080 (KR580) instructions as the listing writes them;
; assemble the listing with this file beside it. Each macro takes the
; text after its name, finds the one form that matches it and emits the
; opcode and operand bytes. A text that no form takes stops FASM with an
; error, so nothing assembles to other bytes.
;
; Every word of an instruction is also taken in lower case, in upper case
; and with only its first letter capital ("mov a,m", "MOV A,M"). Any
; other spelling is not an 8080 instruction here and may be taken by FASM
; for an x86 one.
;
; Written by tools/macrogen from the opcode table and the dialect; do not
; edit (cmake --build BUILD --target macros writes it again).

; Nop
macro Nop text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $00
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lxi B, L1234 | Lxi B,_l L1234 | Lxi B,_w $1234 | Lxi D, L1234
; Lxi D,_l L1234 | Lxi D,_w $1234 | Lxi H, L1234 | Lxi H,_l L1234
; Lxi H,_w $1234 | Lxi SP, L1234 | Lxi SP,_l L1234 | Lxi SP,_w $1234
macro Lxi text@& {
 local matched@
 define matched@ 0
 match =0 =B =, =_l operand@, matched@ text@ \{
  value@ = operand@
  db $01
  dw value@
  define matched@ 1 \}
 match =0 =B =, =_w operand@, matched@ text@ \{
  value@ = operand@
  db $01
  dw value@
  define matched@ 1 \}
 match =0 =D =, =_l operand@, matched@ text@ \{
  value@ = operand@
  db $11
  dw value@
  define matched@ 1 \}
 match =0 =D =, =_w operand@, matched@ text@ \{
  value@ = operand@
  db $11
  dw value@
  define matched@ 1 \}
 match =0 =H =, =_l operand@, matched@ text@ \{
  value@ = operand@
  db $21
  dw value@
  define matched@ 1 \}
 match =0 =H =, =_w operand@, matched@ text@ \{
  value@ = operand@
  db $21
  dw value@
  define matched@ 1 \}
 match =0 =SP =, =_l operand@, matched@ text@ \{
  value@ = operand@
  db $31
  dw value@
  define matched@ 1 \}
 match =0 =SP =, =_w operand@, matched@ text@ \{
  value@ = operand@
  db $31
  dw value@
  define matched@ 1 \}
 match =0 =B =, operand@, matched@ text@ \{
  value@ = operand@
  db $01
  dw value@
  define matched@ 1 \}
 match =0 =D =, operand@, matched@ text@ \{
  value@ = operand@
  db $11
  dw value@
  define matched@ 1 \}
 match =0 =H =, operand@, matched@ text@ \{
  value@ = operand@
  db $21
  dw value@
  define matched@ 1 \}
 match =0 =SP =, operand@, matched@ text@ \{
  value@ = operand@
  db $31
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Stax B | Stax D
macro Stax text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $02
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $12
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Inx B | Inx D | Inx H | Inx SP
macro Inx text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $03
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $13
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $23
  define matched@ 1 \}
 match =0 =SP, matched@ text@ \{
  db $33
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Inr B | Inr C | Inr D | Inr E | Inr H | Inr L | Inr M | Inr A
macro Inr text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $04
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $0C
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $14
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $1C
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $24
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $2C
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $34
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $3C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Dcr B | Dcr C | Dcr D | Dcr E | Dcr H | Dcr L | Dcr M | Dcr A
macro Dcr text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $05
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $0D
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $15
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $1D
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $25
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $2D
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $35
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $3D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Mvi B, $AB | Mvi C, $AB | Mvi D, $AB | Mvi E, $AB | Mvi H, $AB | Mvi L, $AB
; Mvi M, $AB | Mvi A, $AB
macro Mvi text@& {
 local matched@
 define matched@ 0
 match =0 =B =, operand@, matched@ text@ \{
  value@ = operand@
  db $06, value@
  define matched@ 1 \}
 match =0 =C =, operand@, matched@ text@ \{
  value@ = operand@
  db $0E, value@
  define matched@ 1 \}
 match =0 =D =, operand@, matched@ text@ \{
  value@ = operand@
  db $16, value@
  define matched@ 1 \}
 match =0 =E =, operand@, matched@ text@ \{
  value@ = operand@
  db $1E, value@
  define matched@ 1 \}
 match =0 =H =, operand@, matched@ text@ \{
  value@ = operand@
  db $26, value@
  define matched@ 1 \}
 match =0 =L =, operand@, matched@ text@ \{
  value@ = operand@
  db $2E, value@
  define matched@ 1 \}
 match =0 =M =, operand@, matched@ text@ \{
  value@ = operand@
  db $36, value@
  define matched@ 1 \}
 match =0 =A =, operand@, matched@ text@ \{
  value@ = operand@
  db $3E, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rlc
macro rlc text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $07
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop08
macro Nop08 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $08
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Dad B | Dad D | Dad H | Dad SP
macro Dad text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $09
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $19
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $29
  define matched@ 1 \}
 match =0 =SP, matched@ text@ \{
  db $39
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ldax B | Ldax D
macro Ldax text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $0A
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $1A
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Dcx B | Dcx D | Dcx H | Dcx SP
macro Dcx text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $0B
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $1B
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $2B
  define matched@ 1 \}
 match =0 =SP, matched@ text@ \{
  db $3B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rrc
macro rrc text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $0F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop10
macro Nop10 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $10
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ral
macro ral text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $17
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop18
macro Nop18 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $18
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rar
macro rar text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $1F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop20
macro Nop20 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $20
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Shld L1234
macro Shld text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $22
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Shld_l L1234
macro Shld_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $22
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Shld_w $1234
macro Shld_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $22
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; daa
macro daa text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $27
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop28
macro Nop28 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $28
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lhld L1234
macro Lhld text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $2A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lhld_l L1234
macro Lhld_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $2A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lhld_w $1234
macro Lhld_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $2A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; cma
macro cma text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $2F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop30
macro Nop30 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $30
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Sta L1234
macro Sta text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $32
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Sta_l L1234
macro Sta_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $32
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Sta_w $1234
macro Sta_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $32
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; stc
macro stc text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $37
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop38
macro Nop38 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $38
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lda L1234
macro Lda text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $3A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lda_l L1234
macro Lda_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $3A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lda_w $1234
macro Lda_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $3A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; cmc
macro cmc text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $3F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Mov B,B | Mov B,C | Mov B,D | Mov B,E | Mov B,H | Mov B,L | Mov B,M
; Mov B,A | Mov C,B | Mov C,C | Mov C,D | Mov C,E | Mov C,H | Mov C,L
; Mov C,M | Mov C,A | Mov D,B | Mov D,C | Mov D,D | Mov D,E | Mov D,H
; Mov D,L | Mov D,M | Mov D,A | Mov E,B | Mov E,C | Mov E,D | Mov E,E
; Mov E,H | Mov E,L | Mov E,M | Mov E,A | Mov H,B | Mov H,C | Mov H,D
; Mov H,E | Mov H,H | Mov H,L | Mov H,M | Mov H,A | Mov L,B | Mov L,C
; Mov L,D | Mov L,E | Mov L,H | Mov L,L | Mov L,M | Mov L,A | Mov M,B
; Mov M,C | Mov M,D | Mov M,E | Mov M,H | Mov M,L | Mov M,A | Mov A,B
; Mov A,C | Mov A,D | Mov A,E | Mov A,H | Mov A,L | Mov A,M | Mov A,A
macro Mov text@& {
 local matched@
 define matched@ 0
 match =0 =B =, =B, matched@ text@ \{
  db $40
  define matched@ 1 \}
 match =0 =B =, =C, matched@ text@ \{
  db $41
  define matched@ 1 \}
 match =0 =B =, =D, matched@ text@ \{
  db $42
  define matched@ 1 \}
 match =0 =B =, =E, matched@ text@ \{
  db $43
  define matched@ 1 \}
 match =0 =B =, =H, matched@ text@ \{
  db $44
  define matched@ 1 \}
 match =0 =B =, =L, matched@ text@ \{
  db $45
  define matched@ 1 \}
 match =0 =B =, =M, matched@ text@ \{
  db $46
  define matched@ 1 \}
 match =0 =B =, =A, matched@ text@ \{
  db $47
  define matched@ 1 \}
 match =0 =C =, =B, matched@ text@ \{
  db $48
  define matched@ 1 \}
 match =0 =C =, =C, matched@ text@ \{
  db $49
  define matched@ 1 \}
 match =0 =C =, =D, matched@ text@ \{
  db $4A
  define matched@ 1 \}
 match =0 =C =, =E, matched@ text@ \{
  db $4B
  define matched@ 1 \}
 match =0 =C =, =H, matched@ text@ \{
  db $4C
  define matched@ 1 \}
 match =0 =C =, =L, matched@ text@ \{
  db $4D
  define matched@ 1 \}
 match =0 =C =, =M, matched@ text@ \{
  db $4E
  define matched@ 1 \}
 match =0 =C =, =A, matched@ text@ \{
  db $4F
  define matched@ 1 \}
 match =0 =D =, =B, matched@ text@ \{
  db $50
  define matched@ 1 \}
 match =0 =D =, =C, matched@ text@ \{
  db $51
  define matched@ 1 \}
 match =0 =D =, =D, matched@ text@ \{
  db $52
  define matched@ 1 \}
 match =0 =D =, =E, matched@ text@ \{
  db $53
  define matched@ 1 \}
 match =0 =D =, =H, matched@ text@ \{
  db $54
  define matched@ 1 \}
 match =0 =D =, =L, matched@ text@ \{
  db $55
  define matched@ 1 \}
 match =0 =D =, =M, matched@ text@ \{
  db $56
  define matched@ 1 \}
 match =0 =D =, =A, matched@ text@ \{
  db $57
  define matched@ 1 \}
 match =0 =E =, =B, matched@ text@ \{
  db $58
  define matched@ 1 \}
 match =0 =E =, =C, matched@ text@ \{
  db $59
  define matched@ 1 \}
 match =0 =E =, =D, matched@ text@ \{
  db $5A
  define matched@ 1 \}
 match =0 =E =, =E, matched@ text@ \{
  db $5B
  define matched@ 1 \}
 match =0 =E =, =H, matched@ text@ \{
  db $5C
  define matched@ 1 \}
 match =0 =E =, =L, matched@ text@ \{
  db $5D
  define matched@ 1 \}
 match =0 =E =, =M, matched@ text@ \{
  db $5E
  define matched@ 1 \}
 match =0 =E =, =A, matched@ text@ \{
  db $5F
  define matched@ 1 \}
 match =0 =H =, =B, matched@ text@ \{
  db $60
  define matched@ 1 \}
 match =0 =H =, =C, matched@ text@ \{
  db $61
  define matched@ 1 \}
 match =0 =H =, =D, matched@ text@ \{
  db $62
  define matched@ 1 \}
 match =0 =H =, =E, matched@ text@ \{
  db $63
  define matched@ 1 \}
 match =0 =H =, =H, matched@ text@ \{
  db $64
  define matched@ 1 \}
 match =0 =H =, =L, matched@ text@ \{
  db $65
  define matched@ 1 \}
 match =0 =H =, =M, matched@ text@ \{
  db $66
  define matched@ 1 \}
 match =0 =H =, =A, matched@ text@ \{
  db $67
  define matched@ 1 \}
 match =0 =L =, =B, matched@ text@ \{
  db $68
  define matched@ 1 \}
 match =0 =L =, =C, matched@ text@ \{
  db $69
  define matched@ 1 \}
 match =0 =L =, =D, matched@ text@ \{
  db $6A
  define matched@ 1 \}
 match =0 =L =, =E, matched@ text@ \{
  db $6B
  define matched@ 1 \}
 match =0 =L =, =H, matched@ text@ \{
  db $6C
  define matched@ 1 \}
 match =0 =L =, =L, matched@ text@ \{
  db $6D
  define matched@ 1 \}
 match =0 =L =, =M, matched@ text@ \{
  db $6E
  define matched@ 1 \}
 match =0 =L =, =A, matched@ text@ \{
  db $6F
  define matched@ 1 \}
 match =0 =M =, =B, matched@ text@ \{
  db $70
  define matched@ 1 \}
 match =0 =M =, =C, matched@ text@ \{
  db $71
  define matched@ 1 \}
 match =0 =M =, =D, matched@ text@ \{
  db $72
  define matched@ 1 \}
 match =0 =M =, =E, matched@ text@ \{
  db $73
  define matched@ 1 \}
 match =0 =M =, =H, matched@ text@ \{
  db $74
  define matched@ 1 \}
 match =0 =M =, =L, matched@ text@ \{
  db $75
  define matched@ 1 \}
 match =0 =M =, =A, matched@ text@ \{
  db $77
  define matched@ 1 \}
 match =0 =A =, =B, matched@ text@ \{
  db $78
  define matched@ 1 \}
 match =0 =A =, =C, matched@ text@ \{
  db $79
  define matched@ 1 \}
 match =0 =A =, =D, matched@ text@ \{
  db $7A
  define matched@ 1 \}
 match =0 =A =, =E, matched@ text@ \{
  db $7B
  define matched@ 1 \}
 match =0 =A =, =H, matched@ text@ \{
  db $7C
  define matched@ 1 \}
 match =0 =A =, =L, matched@ text@ \{
  db $7D
  define matched@ 1 \}
 match =0 =A =, =M, matched@ text@ \{
  db $7E
  define matched@ 1 \}
 match =0 =A =, =A, matched@ text@ \{
  db $7F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLT
macro HLT text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $76
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Add B | Add C | Add D | Add E | Add H | Add L | Add M | Add A
macro Add text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $80
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $81
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $82
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $83
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $84
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $85
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $86
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $87
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Adc B | Adc C | Adc D | Adc E | Adc H | Adc L | Adc M | Adc A
macro Adc text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $88
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $89
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $8A
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $8B
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $8C
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $8D
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $8E
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $8F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Sub B | Sub C | Sub D | Sub E | Sub H | Sub L | Sub M | Sub A
macro Sub text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $90
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $91
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $92
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $93
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $94
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $95
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $96
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $97
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Sbb B | Sbb C | Sbb D | Sbb E | Sbb H | Sbb L | Sbb M | Sbb A
macro Sbb text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $98
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $99
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $9A
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $9B
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $9C
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $9D
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $9E
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $9F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ana B | Ana C | Ana D | Ana E | Ana H | Ana L | Ana M | Ana A
macro Ana text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $A0
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $A1
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $A2
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $A3
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $A4
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $A5
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $A6
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $A7
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Xra B | Xra C | Xra D | Xra E | Xra H | Xra L | Xra M | Xra A
macro Xra text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $A8
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $A9
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $AA
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $AB
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $AC
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $AD
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $AE
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $AF
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ora B | Ora C | Ora D | Ora E | Ora H | Ora L | Ora M | Ora A
macro Ora text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $B0
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $B1
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $B2
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $B3
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $B4
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $B5
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $B6
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $B7
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Cmp B | Cmp C | Cmp D | Cmp E | Cmp H | Cmp L | Cmp M | Cmp A
macro Cmp text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $B8
  define matched@ 1 \}
 match =0 =C, matched@ text@ \{
  db $B9
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $BA
  define matched@ 1 \}
 match =0 =E, matched@ text@ \{
  db $BB
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $BC
  define matched@ 1 \}
 match =0 =L, matched@ text@ \{
  db $BD
  define matched@ 1 \}
 match =0 =M, matched@ text@ \{
  db $BE
  define matched@ 1 \}
 match =0 =A, matched@ text@ \{
  db $BF
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RNZ
macro RNZ text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $C0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Pop B | Pop D | Pop H | Pop PSW
macro Pop text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $C1
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $D1
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $E1
  define matched@ 1 \}
 match =0 =PSW, matched@ text@ \{
  db $F1
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JNZ L1234
macro JNZ text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JNZ_l L1234
macro JNZ_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JNZ_w $1234
macro JNZ_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JMP L1234
macro JMP text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C3
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JMP_l L1234
macro JMP_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C3
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JMP_w $1234
macro JMP_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C3
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CNZ L1234
macro CNZ text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CNZ_l L1234
macro CNZ_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CNZ_w $1234
macro CNZ_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Push B | Push D | Push H | Push PSW
macro Push text@& {
 local matched@
 define matched@ 0
 match =0 =B, matched@ text@ \{
  db $C5
  define matched@ 1 \}
 match =0 =D, matched@ text@ \{
  db $D5
  define matched@ 1 \}
 match =0 =H, matched@ text@ \{
  db $E5
  define matched@ 1 \}
 match =0 =PSW, matched@ text@ \{
  db $F5
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Adi $AB
macro Adi text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $C6, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rst 0 | rst 1 | rst 2 | rst 3 | rst 4 | rst 5 | rst 6 | rst 7
macro rst text@& {
 local matched@
 define matched@ 0
 match =0 =0, matched@ text@ \{
  db $C7
  define matched@ 1 \}
 match =0 =1, matched@ text@ \{
  db $CF
  define matched@ 1 \}
 match =0 =2, matched@ text@ \{
  db $D7
  define matched@ 1 \}
 match =0 =3, matched@ text@ \{
  db $DF
  define matched@ 1 \}
 match =0 =4, matched@ text@ \{
  db $E7
  define matched@ 1 \}
 match =0 =5, matched@ text@ \{
  db $EF
  define matched@ 1 \}
 match =0 =6, matched@ text@ \{
  db $F7
  define matched@ 1 \}
 match =0 =7, matched@ text@ \{
  db $FF
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RZ
macro RZ text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $C8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RET
macro RET text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $C9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JZ L1234
macro JZ text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JZ_l L1234
macro JZ_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JZ_w $1234
macro JZ_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JMPCB L1234
macro JMPCB text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CB
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JMPCB_l L1234
macro JMPCB_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CB
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JMPCB_w $1234
macro JMPCB_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CB
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CZ L1234
macro CZ text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CZ_l L1234
macro CZ_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CZ_w $1234
macro CZ_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Call L1234
macro Call text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Call_l L1234
macro Call_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Call_w $1234
macro Call_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Aci $AB
macro Aci text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $CE, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RNC
macro RNC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $D0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JNC L1234
macro JNC text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $D2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JNC_l L1234
macro JNC_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $D2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JNC_w $1234
macro JNC_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $D2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Out $AB
macro Out text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $D3, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CNC L1234
macro CNC text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $D4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CNC_l L1234
macro CNC_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $D4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CNC_w $1234
macro CNC_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $D4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Sui $AB
macro Sui text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $D6, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RC
macro RC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $D8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RETD9
macro RETD9 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $D9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JC L1234
macro JC text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JC_l L1234
macro JC_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JC_w $1234
macro JC_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; In $AB
macro In text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DB, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CC L1234
macro CC text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CC_l L1234
macro CC_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CC_w $1234
macro CC_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALLDD L1234
macro CALLDD text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALLDD_l L1234
macro CALLDD_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALLDD_w $1234
macro CALLDD_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Sbi $AB
macro Sbi text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $DE, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RPO
macro RPO text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JPO L1234
macro JPO text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $E2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JPO_l L1234
macro JPO_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $E2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JPO_w $1234
macro JPO_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $E2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; XTHL
macro XTHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E3
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CPO L1234
macro CPO text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $E4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CPO_l L1234
macro CPO_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $E4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CPO_w $1234
macro CPO_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $E4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ani $AB
macro Ani text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $E6, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RPE
macro RPE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PCHL
macro PCHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JPE L1234
macro JPE text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $EA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JPE_l L1234
macro JPE_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $EA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JPE_w $1234
macro JPE_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $EA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; xchg
macro xchg text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $EB
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CPE L1234
macro CPE text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $EC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CPE_l L1234
macro CPE_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $EC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CPE_w $1234
macro CPE_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $EC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALLED L1234
macro CALLED text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $ED
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALLED_l L1234
macro CALLED_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $ED
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALLED_w $1234
macro CALLED_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $ED
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Xri $AB
macro Xri text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $EE, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RP
macro RP text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JP L1234
macro JP text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $F2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JP_l L1234
macro JP_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $F2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JP_w $1234
macro JP_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $F2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; di
macro di text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F3
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CP L1234
macro CP text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $F4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CP_l L1234
macro CP_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $F4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CP_w $1234
macro CP_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $F4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ori $AB
macro Ori text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $F6, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RM
macro RM text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; SPHL
macro SPHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JM L1234
macro JM text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JM_l L1234
macro JM_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; JM_w $1234
macro JM_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ei
macro ei text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $FB
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CM L1234
macro CM text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CM_l L1234
macro CM_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CM_w $1234
macro CM_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALLFD L1234
macro CALLFD text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALLFD_l L1234
macro CALLFD_l text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALLFD_w $1234
macro CALLFD_w text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Cpi $AB
macro Cpi text@& {
 local matched@
 define matched@ 0
 match =0 operand@, matched@ text@ \{
  value@ = operand@
  db $FE, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LABELp1(L1234);
macro LABELp1 text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  label operand@ at $+1
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LABELp2(L1234);
macro LABELp2 text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  label operand@ at $+2
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Register names and operand words in their other spellings.
define b B
define _L _l
define _W _w
define c C
define d D
define e E
define h H
define l L
define sp SP
define Sp SP
define m M
define a A
define psw PSW
define Psw PSW

; Mnemonics in their other spellings.
macro nop text@& { Nop text@ }
macro NOP text@& { Nop text@ }
macro lxi text@& { Lxi text@ }
macro LXI text@& { Lxi text@ }
macro stax text@& { Stax text@ }
macro STAX text@& { Stax text@ }
macro inx text@& { Inx text@ }
macro INX text@& { Inx text@ }
macro inr text@& { Inr text@ }
macro INR text@& { Inr text@ }
macro dcr text@& { Dcr text@ }
macro DCR text@& { Dcr text@ }
macro mvi text@& { Mvi text@ }
macro MVI text@& { Mvi text@ }
macro RLC text@& { rlc text@ }
macro Rlc text@& { rlc text@ }
macro nop08 text@& { Nop08 text@ }
macro NOP08 text@& { Nop08 text@ }
macro dad text@& { Dad text@ }
macro DAD text@& { Dad text@ }
macro ldax text@& { Ldax text@ }
macro LDAX text@& { Ldax text@ }
macro dcx text@& { Dcx text@ }
macro DCX text@& { Dcx text@ }
macro RRC text@& { rrc text@ }
macro Rrc text@& { rrc text@ }
macro nop10 text@& { Nop10 text@ }
macro NOP10 text@& { Nop10 text@ }
macro RAL text@& { ral text@ }
macro Ral text@& { ral text@ }
macro nop18 text@& { Nop18 text@ }
macro NOP18 text@& { Nop18 text@ }
macro RAR text@& { rar text@ }
macro Rar text@& { rar text@ }
macro nop20 text@& { Nop20 text@ }
macro NOP20 text@& { Nop20 text@ }
macro shld text@& { Shld text@ }
macro SHLD text@& { Shld text@ }
macro shld_l text@& { Shld_l text@ }
macro SHLD_L text@& { Shld_l text@ }
macro shld_w text@& { Shld_w text@ }
macro SHLD_W text@& { Shld_w text@ }
macro DAA text@& { daa text@ }
macro Daa text@& { daa text@ }
macro nop28 text@& { Nop28 text@ }
macro NOP28 text@& { Nop28 text@ }
macro lhld text@& { Lhld text@ }
macro LHLD text@& { Lhld text@ }
macro lhld_l text@& { Lhld_l text@ }
macro LHLD_L text@& { Lhld_l text@ }
macro lhld_w text@& { Lhld_w text@ }
macro LHLD_W text@& { Lhld_w text@ }
macro CMA text@& { cma text@ }
macro Cma text@& { cma text@ }
macro nop30 text@& { Nop30 text@ }
macro NOP30 text@& { Nop30 text@ }
macro sta text@& { Sta text@ }
macro STA text@& { Sta text@ }
macro sta_l text@& { Sta_l text@ }
macro STA_L text@& { Sta_l text@ }
macro sta_w text@& { Sta_w text@ }
macro STA_W text@& { Sta_w text@ }
macro STC text@& { stc text@ }
macro Stc text@& { stc text@ }
macro nop38 text@& { Nop38 text@ }
macro NOP38 text@& { Nop38 text@ }
macro lda text@& { Lda text@ }
macro LDA text@& { Lda text@ }
macro lda_l text@& { Lda_l text@ }
macro LDA_L text@& { Lda_l text@ }
macro lda_w text@& { Lda_w text@ }
macro LDA_W text@& { Lda_w text@ }
macro CMC text@& { cmc text@ }
macro Cmc text@& { cmc text@ }
macro mov text@& { Mov text@ }
macro MOV text@& { Mov text@ }
macro hlt text@& { HLT text@ }
macro Hlt text@& { HLT text@ }
macro add text@& { Add text@ }
macro ADD text@& { Add text@ }
macro adc text@& { Adc text@ }
macro ADC text@& { Adc text@ }
macro sub text@& { Sub text@ }
macro SUB text@& { Sub text@ }
macro sbb text@& { Sbb text@ }
macro SBB text@& { Sbb text@ }
macro ana text@& { Ana text@ }
macro ANA text@& { Ana text@ }
macro xra text@& { Xra text@ }
macro XRA text@& { Xra text@ }
macro ora text@& { Ora text@ }
macro ORA text@& { Ora text@ }
macro cmp text@& { Cmp text@ }
macro CMP text@& { Cmp text@ }
macro rnz text@& { RNZ text@ }
macro Rnz text@& { RNZ text@ }
macro pop text@& { Pop text@ }
macro POP text@& { Pop text@ }
macro jnz text@& { JNZ text@ }
macro Jnz text@& { JNZ text@ }
macro jnz_l text@& { JNZ_l text@ }
macro JNZ_L text@& { JNZ_l text@ }
macro Jnz_l text@& { JNZ_l text@ }
macro jnz_w text@& { JNZ_w text@ }
macro JNZ_W text@& { JNZ_w text@ }
macro Jnz_w text@& { JNZ_w text@ }
macro jmp text@& { JMP text@ }
macro Jmp text@& { JMP text@ }
macro jmp_l text@& { JMP_l text@ }
macro JMP_L text@& { JMP_l text@ }
macro Jmp_l text@& { JMP_l text@ }
macro jmp_w text@& { JMP_w text@ }
macro JMP_W text@& { JMP_w text@ }
macro Jmp_w text@& { JMP_w text@ }
macro cnz text@& { CNZ text@ }
macro Cnz text@& { CNZ text@ }
macro cnz_l text@& { CNZ_l text@ }
macro CNZ_L text@& { CNZ_l text@ }
macro Cnz_l text@& { CNZ_l text@ }
macro cnz_w text@& { CNZ_w text@ }
macro CNZ_W text@& { CNZ_w text@ }
macro Cnz_w text@& { CNZ_w text@ }
macro push text@& { Push text@ }
macro PUSH text@& { Push text@ }
macro adi text@& { Adi text@ }
macro ADI text@& { Adi text@ }
macro RST text@& { rst text@ }
macro Rst text@& { rst text@ }
macro rz text@& { RZ text@ }
macro Rz text@& { RZ text@ }
macro ret text@& { RET text@ }
macro Ret text@& { RET text@ }
macro jz text@& { JZ text@ }
macro Jz text@& { JZ text@ }
macro jz_l text@& { JZ_l text@ }
macro JZ_L text@& { JZ_l text@ }
macro Jz_l text@& { JZ_l text@ }
macro jz_w text@& { JZ_w text@ }
macro JZ_W text@& { JZ_w text@ }
macro Jz_w text@& { JZ_w text@ }
macro jmpcb text@& { JMPCB text@ }
macro Jmpcb text@& { JMPCB text@ }
macro jmpcb_l text@& { JMPCB_l text@ }
macro JMPCB_L text@& { JMPCB_l text@ }
macro Jmpcb_l text@& { JMPCB_l text@ }
macro jmpcb_w text@& { JMPCB_w text@ }
macro JMPCB_W text@& { JMPCB_w text@ }
macro Jmpcb_w text@& { JMPCB_w text@ }
macro cz text@& { CZ text@ }
macro Cz text@& { CZ text@ }
macro cz_l text@& { CZ_l text@ }
macro CZ_L text@& { CZ_l text@ }
macro Cz_l text@& { CZ_l text@ }
macro cz_w text@& { CZ_w text@ }
macro CZ_W text@& { CZ_w text@ }
macro Cz_w text@& { CZ_w text@ }
macro call text@& { Call text@ }
macro CALL text@& { Call text@ }
macro call_l text@& { Call_l text@ }
macro CALL_L text@& { Call_l text@ }
macro call_w text@& { Call_w text@ }
macro CALL_W text@& { Call_w text@ }
macro aci text@& { Aci text@ }
macro ACI text@& { Aci text@ }
macro rnc text@& { RNC text@ }
macro Rnc text@& { RNC text@ }
macro jnc text@& { JNC text@ }
macro Jnc text@& { JNC text@ }
macro jnc_l text@& { JNC_l text@ }
macro JNC_L text@& { JNC_l text@ }
macro Jnc_l text@& { JNC_l text@ }
macro jnc_w text@& { JNC_w text@ }
macro JNC_W text@& { JNC_w text@ }
macro Jnc_w text@& { JNC_w text@ }
macro out text@& { Out text@ }
macro OUT text@& { Out text@ }
macro cnc text@& { CNC text@ }
macro Cnc text@& { CNC text@ }
macro cnc_l text@& { CNC_l text@ }
macro CNC_L text@& { CNC_l text@ }
macro Cnc_l text@& { CNC_l text@ }
macro cnc_w text@& { CNC_w text@ }
macro CNC_W text@& { CNC_w text@ }
macro Cnc_w text@& { CNC_w text@ }
macro sui text@& { Sui text@ }
macro SUI text@& { Sui text@ }
macro rc text@& { RC text@ }
macro Rc text@& { RC text@ }
macro retd9 text@& { RETD9 text@ }
macro Retd9 text@& { RETD9 text@ }
macro jc text@& { JC text@ }
macro Jc text@& { JC text@ }
macro jc_l text@& { JC_l text@ }
macro JC_L text@& { JC_l text@ }
macro Jc_l text@& { JC_l text@ }
macro jc_w text@& { JC_w text@ }
macro JC_W text@& { JC_w text@ }
macro Jc_w text@& { JC_w text@ }
macro in text@& { In text@ }
macro IN text@& { In text@ }
macro cc text@& { CC text@ }
macro Cc text@& { CC text@ }
macro cc_l text@& { CC_l text@ }
macro CC_L text@& { CC_l text@ }
macro Cc_l text@& { CC_l text@ }
macro cc_w text@& { CC_w text@ }
macro CC_W text@& { CC_w text@ }
macro Cc_w text@& { CC_w text@ }
macro calldd text@& { CALLDD text@ }
macro Calldd text@& { CALLDD text@ }
macro calldd_l text@& { CALLDD_l text@ }
macro CALLDD_L text@& { CALLDD_l text@ }
macro Calldd_l text@& { CALLDD_l text@ }
macro calldd_w text@& { CALLDD_w text@ }
macro CALLDD_W text@& { CALLDD_w text@ }
macro Calldd_w text@& { CALLDD_w text@ }
macro sbi text@& { Sbi text@ }
macro SBI text@& { Sbi text@ }
macro rpo text@& { RPO text@ }
macro Rpo text@& { RPO text@ }
macro jpo text@& { JPO text@ }
macro Jpo text@& { JPO text@ }
macro jpo_l text@& { JPO_l text@ }
macro JPO_L text@& { JPO_l text@ }
macro Jpo_l text@& { JPO_l text@ }
macro jpo_w text@& { JPO_w text@ }
macro JPO_W text@& { JPO_w text@ }
macro Jpo_w text@& { JPO_w text@ }
macro xthl text@& { XTHL text@ }
macro Xthl text@& { XTHL text@ }
macro cpo text@& { CPO text@ }
macro Cpo text@& { CPO text@ }
macro cpo_l text@& { CPO_l text@ }
macro CPO_L text@& { CPO_l text@ }
macro Cpo_l text@& { CPO_l text@ }
macro cpo_w text@& { CPO_w text@ }
macro CPO_W text@& { CPO_w text@ }
macro Cpo_w text@& { CPO_w text@ }
macro ani text@& { Ani text@ }
macro ANI text@& { Ani text@ }
macro rpe text@& { RPE text@ }
macro Rpe text@& { RPE text@ }
macro pchl text@& { PCHL text@ }
macro Pchl text@& { PCHL text@ }
macro jpe text@& { JPE text@ }
macro Jpe text@& { JPE text@ }
macro jpe_l text@& { JPE_l text@ }
macro JPE_L text@& { JPE_l text@ }
macro Jpe_l text@& { JPE_l text@ }
macro jpe_w text@& { JPE_w text@ }
macro JPE_W text@& { JPE_w text@ }
macro Jpe_w text@& { JPE_w text@ }
macro XCHG text@& { xchg text@ }
macro Xchg text@& { xchg text@ }
macro cpe text@& { CPE text@ }
macro Cpe text@& { CPE text@ }
macro cpe_l text@& { CPE_l text@ }
macro CPE_L text@& { CPE_l text@ }
macro Cpe_l text@& { CPE_l text@ }
macro cpe_w text@& { CPE_w text@ }
macro CPE_W text@& { CPE_w text@ }
macro Cpe_w text@& { CPE_w text@ }
macro called text@& { CALLED text@ }
macro Called text@& { CALLED text@ }
macro called_l text@& { CALLED_l text@ }
macro CALLED_L text@& { CALLED_l text@ }
macro Called_l text@& { CALLED_l text@ }
macro called_w text@& { CALLED_w text@ }
macro CALLED_W text@& { CALLED_w text@ }
macro Called_w text@& { CALLED_w text@ }
macro xri text@& { Xri text@ }
macro XRI text@& { Xri text@ }
macro rp text@& { RP text@ }
macro Rp text@& { RP text@ }
macro jp text@& { JP text@ }
macro Jp text@& { JP text@ }
macro jp_l text@& { JP_l text@ }
macro JP_L text@& { JP_l text@ }
macro Jp_l text@& { JP_l text@ }
macro jp_w text@& { JP_w text@ }
macro JP_W text@& { JP_w text@ }
macro Jp_w text@& { JP_w text@ }
macro DI text@& { di text@ }
macro Di text@& { di text@ }
macro cp text@& { CP text@ }
macro Cp text@& { CP text@ }
macro cp_l text@& { CP_l text@ }
macro CP_L text@& { CP_l text@ }
macro Cp_l text@& { CP_l text@ }
macro cp_w text@& { CP_w text@ }
macro CP_W text@& { CP_w text@ }
macro Cp_w text@& { CP_w text@ }
macro ori text@& { Ori text@ }
macro ORI text@& { Ori text@ }
macro rm text@& { RM text@ }
macro Rm text@& { RM text@ }
macro sphl text@& { SPHL text@ }
macro Sphl text@& { SPHL text@ }
macro jm text@& { JM text@ }
macro Jm text@& { JM text@ }
macro jm_l text@& { JM_l text@ }
macro JM_L text@& { JM_l text@ }
macro Jm_l text@& { JM_l text@ }
macro jm_w text@& { JM_w text@ }
macro JM_W text@& { JM_w text@ }
macro Jm_w text@& { JM_w text@ }
macro EI text@& { ei text@ }
macro Ei text@& { ei text@ }
macro cm text@& { CM text@ }
macro Cm text@& { CM text@ }
macro cm_l text@& { CM_l text@ }
macro CM_L text@& { CM_l text@ }
macro Cm_l text@& { CM_l text@ }
macro cm_w text@& { CM_w text@ }
macro CM_W text@& { CM_w text@ }
macro Cm_w text@& { CM_w text@ }
macro callfd text@& { CALLFD text@ }
macro Callfd text@& { CALLFD text@ }
macro callfd_l text@& { CALLFD_l text@ }
macro CALLFD_L text@& { CALLFD_l text@ }
macro Callfd_l text@& { CALLFD_l text@ }
macro callfd_w text@& { CALLFD_w text@ }
macro CALLFD_W text@& { CALLFD_w text@ }
macro Callfd_w text@& { CALLFD_w text@ }
macro cpi text@& { Cpi text@ }
macro CPI text@& { Cpi text@ }
macro labelp1 text@& { LABELp1 text@ }
macro LABELP1 text@& { LABELp1 text@ }
macro Labelp1 text@& { LABELp1 text@ }
macro labelp2 text@& { LABELp2 text@ }
macro LABELP2 text@& { LABELp2 text@ }
macro Labelp2 text@& { LABELp2 text@ }
