; MacroKR580.asm: the KR580 dialect of tapelist-std
;
; Teaches FASM the 8080 (KR580) instructions exactly as the listing writes
; them; assemble the listing with this file beside it. Each macro takes
; the text after its name, finds the one form that matches it and emits
; the opcode and operand bytes. A text that no form takes stops FASM with
; an error, so nothing assembles to other bytes.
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

