; MacroMADL.asm: the MADL dialect of tapelist-alg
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

; Nop;
macro Nop text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $00
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BCr(L1234);
macro BCr text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $01
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BCr_l(L1234);
macro BCr_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $01
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BCr_w($1234);
macro BCr_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $01
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mBCrA;
macro mBCrA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $02
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BCp1;
macro BCp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $03
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Bp1;
macro Bp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $04
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Bm1;
macro Bm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $05
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Br($AB);
macro Br text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $06, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; shlA;
macro shlA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $07
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop08;
macro Nop08 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $08
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLpBC;
macro HLpBC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $09
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArmBC;
macro ArmBC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $0A
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BCm1;
macro BCm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $0B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Cp1;
macro Cp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $0C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Cm1;
macro Cm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $0D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Cr($AB);
macro Cr text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $0E, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; shrA;
macro shrA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $0F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop10;
macro Nop10 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $10
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DEr(L1234);
macro DEr text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $11
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DEr_l(L1234);
macro DEr_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $11
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DEr_w($1234);
macro DEr_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $11
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mDErA;
macro mDErA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $12
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DEp1;
macro DEp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $13
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Dp1;
macro Dp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $14
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Dm1;
macro Dm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $15
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Dr($AB);
macro Dr text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $16, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; shlAu;
macro shlAu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $17
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop18;
macro Nop18 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $18
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLpDE;
macro HLpDE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $19
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArmDE;
macro ArmDE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $1A
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DEm1;
macro DEm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $1B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ep1;
macro Ep1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $1C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Em1;
macro Em1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $1D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Er($AB);
macro Er text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $1E, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; shrAu;
macro shrAu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $1F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop20;
macro Nop20 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $20
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLr(L1234);
macro HLr text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $21
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLr_l(L1234);
macro HLr_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $21
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLr_w($1234);
macro HLr_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $21
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; _rHL(L1234);
macro _rHL text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $22
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; _rHL_l(L1234);
macro _rHL_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $22
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; _rHL_w($1234);
macro _rHL_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $22
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLp1;
macro HLp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $23
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Hp1;
macro Hp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $24
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Hm1;
macro Hm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $25
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Hr($AB);
macro Hr text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $26, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DC;
macro DC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $27
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop28;
macro Nop28 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $28
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLpHL;
macro HLpHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $29
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLr_(L1234);
macro HLr_ text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $2A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLr__l(L1234);
macro HLr__l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $2A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLr__w($1234);
macro HLr__w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $2A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLm1;
macro HLm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $2B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lp1;
macro Lp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $2C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lm1;
macro Lm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $2D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Lr($AB);
macro Lr text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $2E, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; NotA;
macro NotA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $2F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop30;
macro Nop30 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $30
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; SPr(L1234);
macro SPr text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $31
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; SPr_l(L1234);
macro SPr_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $31
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; SPr_w($1234);
macro SPr_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $31
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; _rA(L1234);
macro _rA text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $32
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; _rA_l(L1234);
macro _rA_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $32
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; _rA_w($1234);
macro _rA_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $32
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; SPp1;
macro SPp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $33
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLp1;
macro mHLp1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $34
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLm1;
macro mHLm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $35
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLr($AB);
macro mHLr text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $36, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; urTrue;
macro urTrue text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $37
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Nop38;
macro Nop38 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $38
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLpSP;
macro HLpSP text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $39
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ar_(L1234);
macro Ar_ text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $3A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ar__l(L1234);
macro Ar__l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $3A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ar__w($1234);
macro Ar__w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $3A
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; SPm1;
macro SPm1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $3B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ap1;
macro Ap1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $3C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Am1;
macro Am1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $3D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ar($AB);
macro Ar text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $3E, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Notu;
macro Notu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $3F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BrB;
macro BrB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $40
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BrC;
macro BrC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $41
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BrD;
macro BrD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $42
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BrE;
macro BrE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $43
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BrH;
macro BrH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $44
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BrL;
macro BrL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $45
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BrmHL;
macro BrmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $46
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; BrA;
macro BrA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $47
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CrB;
macro CrB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $48
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CrC;
macro CrC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $49
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CrD;
macro CrD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $4A
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CrE;
macro CrE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $4B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CrH;
macro CrH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $4C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CrL;
macro CrL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $4D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CrmHL;
macro CrmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $4E
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CrA;
macro CrA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $4F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DrB;
macro DrB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $50
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DrC;
macro DrC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $51
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DrD;
macro DrD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $52
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DrE;
macro DrE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $53
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DrH;
macro DrH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $54
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DrL;
macro DrL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $55
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DrmHL;
macro DrmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $56
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; DrA;
macro DrA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $57
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ErB;
macro ErB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $58
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ErC;
macro ErC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $59
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ErD;
macro ErD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $5A
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ErE;
macro ErE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $5B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ErH;
macro ErH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $5C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ErL;
macro ErL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $5D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ErmHL;
macro ErmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $5E
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ErA;
macro ErA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $5F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HrB;
macro HrB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $60
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HrC;
macro HrC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $61
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HrD;
macro HrD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $62
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HrE;
macro HrE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $63
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HrH;
macro HrH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $64
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HrL;
macro HrL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $65
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HrmHL;
macro HrmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $66
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HrA;
macro HrA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $67
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LrB;
macro LrB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $68
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LrC;
macro LrC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $69
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LrD;
macro LrD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $6A
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LrE;
macro LrE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $6B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LrH;
macro LrH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $6C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LrL;
macro LrL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $6D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LrmHL;
macro LrmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $6E
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; LrA;
macro LrA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $6F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLrB;
macro mHLrB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $70
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLrC;
macro mHLrC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $71
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLrD;
macro mHLrD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $72
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLrE;
macro mHLrE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $73
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLrH;
macro mHLrH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $74
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLrL;
macro mHLrL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $75
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; StopProc;
macro StopProc text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $76
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; mHLrA;
macro mHLrA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $77
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArB;
macro ArB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $78
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArC;
macro ArC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $79
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArD;
macro ArD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $7A
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArE;
macro ArE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $7B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArH;
macro ArH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $7C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArL;
macro ArL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $7D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArmHL;
macro ArmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $7E
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ArA;
macro ArA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $7F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApB;
macro ApB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $80
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApC;
macro ApC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $81
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApD;
macro ApD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $82
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApE;
macro ApE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $83
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApH;
macro ApH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $84
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApL;
macro ApL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $85
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApmHL;
macro ApmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $86
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApA;
macro ApA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $87
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApBu;
macro ApBu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $88
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApCu;
macro ApCu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $89
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApDu;
macro ApDu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $8A
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApEu;
macro ApEu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $8B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApHu;
macro ApHu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $8C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApLu;
macro ApLu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $8D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApmHLu;
macro ApmHLu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $8E
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ApAu;
macro ApAu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $8F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmB;
macro AmB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $90
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmC;
macro AmC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $91
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmD;
macro AmD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $92
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmE;
macro AmE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $93
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmH;
macro AmH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $94
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmL;
macro AmL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $95
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmmHL;
macro AmmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $96
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmA;
macro AmA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $97
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmBu;
macro AmBu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $98
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmCu;
macro AmCu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $99
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmDu;
macro AmDu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $9A
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmEu;
macro AmEu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $9B
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmHu;
macro AmHu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $9C
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmLu;
macro AmLu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $9D
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmmHLu;
macro AmmHLu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $9E
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AmAu;
macro AmAu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $9F
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AiB;
macro AiB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AiC;
macro AiC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A1
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AiD;
macro AiD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A2
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AiE;
macro AiE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A3
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AiH;
macro AiH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A4
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AiL;
macro AiL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A5
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AimHL;
macro AimHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A6
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AiA;
macro AiA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A7
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AxB;
macro AxB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AxC;
macro AxC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $A9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AxD;
macro AxD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $AA
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AxE;
macro AxE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $AB
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AxH;
macro AxH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $AC
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AxL;
macro AxL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $AD
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AxmHL;
macro AxmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $AE
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AxA;
macro AxA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $AF
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AoB;
macro AoB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AoC;
macro AoC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B1
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AoD;
macro AoD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B2
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AoE;
macro AoE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B3
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AoH;
macro AoH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B4
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AoL;
macro AoL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B5
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AomHL;
macro AomHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B6
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AoA;
macro AoA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B7
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AcmpB;
macro AcmpB text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AcmpC;
macro AcmpC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $B9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AcmpD;
macro AcmpD text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $BA
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AcmpE;
macro AcmpE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $BB
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AcmpH;
macro AcmpH text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $BC
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AcmpL;
macro AcmpL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $BD
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AcmpmHL;
macro AcmpmHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $BE
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; AcmpA;
macro AcmpA text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $BF
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RetUnNot0;
macro RetUnNot0 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $C0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PopBC;
macro PopBC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $C1
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnNot0(L1234);
macro GotoUnNot0 text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnNot0_l(L1234);
macro GotoUnNot0_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnNot0_w($1234);
macro GotoUnNot0_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GOTO_(L1234);
macro GOTO_ text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C3
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GOTO__l(L1234);
macro GOTO__l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C3
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GOTO__w($1234);
macro GOTO__w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C3
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnNot0(L1234);
macro CallUnNot0 text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnNot0_l(L1234);
macro CallUnNot0_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnNot0_w($1234);
macro CallUnNot0_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PushBC;
macro PushBC text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $C5
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ap($AB);
macro Ap text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $C6, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rst0;
macro rst0 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $C7
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RetUn0;
macro RetUn0 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $C8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RET;
macro RET text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $C9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUn0(L1234);
macro GotoUn0 text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUn0_l(L1234);
macro GotoUn0_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUn0_w($1234);
macro GotoUn0_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoCB(L1234);
macro GotoCB text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CB
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoCB_l(L1234);
macro GotoCB_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CB
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoCB_w($1234);
macro GotoCB_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CB
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUn0(L1234);
macro CallUn0 text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUn0_l(L1234);
macro CallUn0_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUn0_w($1234);
macro CallUn0_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALL(L1234);
macro CALL text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALL_l(L1234);
macro CALL_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CALL_w($1234);
macro CALL_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Apu($AB);
macro Apu text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $CE, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rst1;
macro rst1 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $CF
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RetUnNotu;
macro RetUnNotu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $D0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PopDE;
macro PopDE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $D1
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnNotu(L1234);
macro GotoUnNotu text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $D2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnNotu_l(L1234);
macro GotoUnNotu_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $D2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnNotu_w($1234);
macro GotoUnNotu_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $D2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; OUT_($AB);
macro OUT_ text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $D3, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnNotu(L1234);
macro CallUnNotu text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $D4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnNotu_l(L1234);
macro CallUnNotu_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $D4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnNotu_w($1234);
macro CallUnNotu_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $D4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PushDE;
macro PushDE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $D5
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Am($AB);
macro Am text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $D6, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rst2;
macro rst2 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $D7
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RetUnu;
macro RetUnu text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $D8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RetD9;
macro RetD9 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $D9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnu(L1234);
macro GotoUnu text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnu_l(L1234);
macro GotoUnu_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnu_w($1234);
macro GotoUnu_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; IN_($AB);
macro IN_ text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DB, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnu(L1234);
macro CallUnu text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnu_l(L1234);
macro CallUnu_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnu_w($1234);
macro CallUnu_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallDD(L1234);
macro CallDD text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallDD_l(L1234);
macro CallDD_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallDD_w($1234);
macro CallDD_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Amu($AB);
macro Amu text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $DE, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rst3;
macro rst3 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $DF
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RetUnNotpar;
macro RetUnNotpar text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PopHL;
macro PopHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E1
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnNotpar(L1234);
macro GotoUnNotpar text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $E2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnNotpar_l(L1234);
macro GotoUnNotpar_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $E2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnNotpar_w($1234);
macro GotoUnNotpar_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $E2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLexmSP;
macro HLexmSP text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E3
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnNotpar(L1234);
macro CallUnNotpar text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $E4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnNotpar_l(L1234);
macro CallUnNotpar_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $E4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnNotpar_w($1234);
macro CallUnNotpar_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $E4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PushHL;
macro PushHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E5
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ai($AB);
macro Ai text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $E6, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rst4;
macro rst4 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E7
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RetUnpar;
macro RetUnpar text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PCrHL;
macro PCrHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $E9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnpar(L1234);
macro GotoUnpar text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $EA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnpar_l(L1234);
macro GotoUnpar_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $EA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnpar_w($1234);
macro GotoUnpar_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $EA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; HLexDE;
macro HLexDE text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $EB
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnpar(L1234);
macro CallUnpar text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $EC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnpar_l(L1234);
macro CallUnpar_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $EC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnpar_w($1234);
macro CallUnpar_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $EC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallED(L1234);
macro CallED text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $ED
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallED_l(L1234);
macro CallED_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $ED
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallED_w($1234);
macro CallED_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $ED
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ax($AB);
macro Ax text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $EE, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rst5;
macro rst5 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $EF
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RetUnp;
macro RetUnp text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F0
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PopPSW;
macro PopPSW text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F1
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnp(L1234);
macro GotoUnp text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $F2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnp_l(L1234);
macro GotoUnp_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $F2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnp_w($1234);
macro GotoUnp_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $F2
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; di;
macro di text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F3
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnp(L1234);
macro CallUnp text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $F4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnp_l(L1234);
macro CallUnp_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $F4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnp_w($1234);
macro CallUnp_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $F4
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; PushPSW;
macro PushPSW text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F5
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Ao($AB);
macro Ao text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $F6, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rst6;
macro rst6 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F7
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; RetUnm;
macro RetUnm text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F8
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; SPrHL;
macro SPrHL text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $F9
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnm(L1234);
macro GotoUnm text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnm_l(L1234);
macro GotoUnm_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; GotoUnm_w($1234);
macro GotoUnm_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FA
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; ei;
macro ei text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $FB
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnm(L1234);
macro CallUnm text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnm_l(L1234);
macro CallUnm_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallUnm_w($1234);
macro CallUnm_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FC
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallFD(L1234);
macro CallFD text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallFD_l(L1234);
macro CallFD_l text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; CallFD_w($1234);
macro CallFD_w text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FD
  dw value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; Acmp($AB);
macro Acmp text@& {
 local matched@
 define matched@ 0
 match =0 ( operand@ ), matched@ text@ \{
  value@ = operand@
  db $FE, value@
  define matched@ 1 \}
 match =0, matched@ \{ err \}
}

; rst7;
macro rst7 text@& {
 local matched@
 define matched@ 0
 match =0, matched@ text@ \{
  db $FF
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

; Mnemonics in their other spellings.
macro nop text@& { Nop text@ }
macro NOP text@& { Nop text@ }
macro bcr text@& { BCr text@ }
macro BCR text@& { BCr text@ }
macro Bcr text@& { BCr text@ }
macro bcr_l text@& { BCr_l text@ }
macro BCR_L text@& { BCr_l text@ }
macro Bcr_l text@& { BCr_l text@ }
macro bcr_w text@& { BCr_w text@ }
macro BCR_W text@& { BCr_w text@ }
macro Bcr_w text@& { BCr_w text@ }
macro mbcra text@& { mBCrA text@ }
macro MBCRA text@& { mBCrA text@ }
macro Mbcra text@& { mBCrA text@ }
macro bcp1 text@& { BCp1 text@ }
macro BCP1 text@& { BCp1 text@ }
macro Bcp1 text@& { BCp1 text@ }
macro bp1 text@& { Bp1 text@ }
macro BP1 text@& { Bp1 text@ }
macro bm1 text@& { Bm1 text@ }
macro BM1 text@& { Bm1 text@ }
macro br text@& { Br text@ }
macro BR text@& { Br text@ }
macro shla text@& { shlA text@ }
macro SHLA text@& { shlA text@ }
macro Shla text@& { shlA text@ }
macro nop08 text@& { Nop08 text@ }
macro NOP08 text@& { Nop08 text@ }
macro hlpbc text@& { HLpBC text@ }
macro HLPBC text@& { HLpBC text@ }
macro Hlpbc text@& { HLpBC text@ }
macro armbc text@& { ArmBC text@ }
macro ARMBC text@& { ArmBC text@ }
macro Armbc text@& { ArmBC text@ }
macro bcm1 text@& { BCm1 text@ }
macro BCM1 text@& { BCm1 text@ }
macro Bcm1 text@& { BCm1 text@ }
macro cp1 text@& { Cp1 text@ }
macro CP1 text@& { Cp1 text@ }
macro cm1 text@& { Cm1 text@ }
macro CM1 text@& { Cm1 text@ }
macro cr text@& { Cr text@ }
macro CR text@& { Cr text@ }
macro shra text@& { shrA text@ }
macro SHRA text@& { shrA text@ }
macro Shra text@& { shrA text@ }
macro nop10 text@& { Nop10 text@ }
macro NOP10 text@& { Nop10 text@ }
macro der text@& { DEr text@ }
macro DER text@& { DEr text@ }
macro Der text@& { DEr text@ }
macro der_l text@& { DEr_l text@ }
macro DER_L text@& { DEr_l text@ }
macro Der_l text@& { DEr_l text@ }
macro der_w text@& { DEr_w text@ }
macro DER_W text@& { DEr_w text@ }
macro Der_w text@& { DEr_w text@ }
macro mdera text@& { mDErA text@ }
macro MDERA text@& { mDErA text@ }
macro Mdera text@& { mDErA text@ }
macro dep1 text@& { DEp1 text@ }
macro DEP1 text@& { DEp1 text@ }
macro Dep1 text@& { DEp1 text@ }
macro dp1 text@& { Dp1 text@ }
macro DP1 text@& { Dp1 text@ }
macro dm1 text@& { Dm1 text@ }
macro DM1 text@& { Dm1 text@ }
macro dr text@& { Dr text@ }
macro DR text@& { Dr text@ }
macro shlau text@& { shlAu text@ }
macro SHLAU text@& { shlAu text@ }
macro Shlau text@& { shlAu text@ }
macro nop18 text@& { Nop18 text@ }
macro NOP18 text@& { Nop18 text@ }
macro hlpde text@& { HLpDE text@ }
macro HLPDE text@& { HLpDE text@ }
macro Hlpde text@& { HLpDE text@ }
macro armde text@& { ArmDE text@ }
macro ARMDE text@& { ArmDE text@ }
macro Armde text@& { ArmDE text@ }
macro dem1 text@& { DEm1 text@ }
macro DEM1 text@& { DEm1 text@ }
macro Dem1 text@& { DEm1 text@ }
macro ep1 text@& { Ep1 text@ }
macro EP1 text@& { Ep1 text@ }
macro em1 text@& { Em1 text@ }
macro EM1 text@& { Em1 text@ }
macro er text@& { Er text@ }
macro ER text@& { Er text@ }
macro shrau text@& { shrAu text@ }
macro SHRAU text@& { shrAu text@ }
macro Shrau text@& { shrAu text@ }
macro nop20 text@& { Nop20 text@ }
macro NOP20 text@& { Nop20 text@ }
macro hlr text@& { HLr text@ }
macro HLR text@& { HLr text@ }
macro Hlr text@& { HLr text@ }
macro hlr_l text@& { HLr_l text@ }
macro HLR_L text@& { HLr_l text@ }
macro Hlr_l text@& { HLr_l text@ }
macro hlr_w text@& { HLr_w text@ }
macro HLR_W text@& { HLr_w text@ }
macro Hlr_w text@& { HLr_w text@ }
macro _rhl text@& { _rHL text@ }
macro _RHL text@& { _rHL text@ }
macro _rhl_l text@& { _rHL_l text@ }
macro _RHL_L text@& { _rHL_l text@ }
macro _rhl_w text@& { _rHL_w text@ }
macro _RHL_W text@& { _rHL_w text@ }
macro hlp1 text@& { HLp1 text@ }
macro HLP1 text@& { HLp1 text@ }
macro Hlp1 text@& { HLp1 text@ }
macro hp1 text@& { Hp1 text@ }
macro HP1 text@& { Hp1 text@ }
macro hm1 text@& { Hm1 text@ }
macro HM1 text@& { Hm1 text@ }
macro hr text@& { Hr text@ }
macro HR text@& { Hr text@ }
macro dc text@& { DC text@ }
macro Dc text@& { DC text@ }
macro nop28 text@& { Nop28 text@ }
macro NOP28 text@& { Nop28 text@ }
macro hlphl text@& { HLpHL text@ }
macro HLPHL text@& { HLpHL text@ }
macro Hlphl text@& { HLpHL text@ }
macro hlr_ text@& { HLr_ text@ }
macro HLR_ text@& { HLr_ text@ }
macro Hlr_ text@& { HLr_ text@ }
macro hlr__l text@& { HLr__l text@ }
macro HLR__L text@& { HLr__l text@ }
macro Hlr__l text@& { HLr__l text@ }
macro hlr__w text@& { HLr__w text@ }
macro HLR__W text@& { HLr__w text@ }
macro Hlr__w text@& { HLr__w text@ }
macro hlm1 text@& { HLm1 text@ }
macro HLM1 text@& { HLm1 text@ }
macro Hlm1 text@& { HLm1 text@ }
macro lp1 text@& { Lp1 text@ }
macro LP1 text@& { Lp1 text@ }
macro lm1 text@& { Lm1 text@ }
macro LM1 text@& { Lm1 text@ }
macro lr text@& { Lr text@ }
macro LR text@& { Lr text@ }
macro nota text@& { NotA text@ }
macro NOTA text@& { NotA text@ }
macro Nota text@& { NotA text@ }
macro nop30 text@& { Nop30 text@ }
macro NOP30 text@& { Nop30 text@ }
macro spr text@& { SPr text@ }
macro SPR text@& { SPr text@ }
macro Spr text@& { SPr text@ }
macro spr_l text@& { SPr_l text@ }
macro SPR_L text@& { SPr_l text@ }
macro Spr_l text@& { SPr_l text@ }
macro spr_w text@& { SPr_w text@ }
macro SPR_W text@& { SPr_w text@ }
macro Spr_w text@& { SPr_w text@ }
macro _ra text@& { _rA text@ }
macro _RA text@& { _rA text@ }
macro _ra_l text@& { _rA_l text@ }
macro _RA_L text@& { _rA_l text@ }
macro _ra_w text@& { _rA_w text@ }
macro _RA_W text@& { _rA_w text@ }
macro spp1 text@& { SPp1 text@ }
macro SPP1 text@& { SPp1 text@ }
macro Spp1 text@& { SPp1 text@ }
macro mhlp1 text@& { mHLp1 text@ }
macro MHLP1 text@& { mHLp1 text@ }
macro Mhlp1 text@& { mHLp1 text@ }
macro mhlm1 text@& { mHLm1 text@ }
macro MHLM1 text@& { mHLm1 text@ }
macro Mhlm1 text@& { mHLm1 text@ }
macro mhlr text@& { mHLr text@ }
macro MHLR text@& { mHLr text@ }
macro Mhlr text@& { mHLr text@ }
macro urtrue text@& { urTrue text@ }
macro URTRUE text@& { urTrue text@ }
macro Urtrue text@& { urTrue text@ }
macro nop38 text@& { Nop38 text@ }
macro NOP38 text@& { Nop38 text@ }
macro hlpsp text@& { HLpSP text@ }
macro HLPSP text@& { HLpSP text@ }
macro Hlpsp text@& { HLpSP text@ }
macro ar_ text@& { Ar_ text@ }
macro AR_ text@& { Ar_ text@ }
macro ar__l text@& { Ar__l text@ }
macro AR__L text@& { Ar__l text@ }
macro ar__w text@& { Ar__w text@ }
macro AR__W text@& { Ar__w text@ }
macro spm1 text@& { SPm1 text@ }
macro SPM1 text@& { SPm1 text@ }
macro Spm1 text@& { SPm1 text@ }
macro ap1 text@& { Ap1 text@ }
macro AP1 text@& { Ap1 text@ }
macro am1 text@& { Am1 text@ }
macro AM1 text@& { Am1 text@ }
macro ar text@& { Ar text@ }
macro AR text@& { Ar text@ }
macro notu text@& { Notu text@ }
macro NOTU text@& { Notu text@ }
macro brb text@& { BrB text@ }
macro BRB text@& { BrB text@ }
macro Brb text@& { BrB text@ }
macro brc text@& { BrC text@ }
macro BRC text@& { BrC text@ }
macro Brc text@& { BrC text@ }
macro brd text@& { BrD text@ }
macro BRD text@& { BrD text@ }
macro Brd text@& { BrD text@ }
macro bre text@& { BrE text@ }
macro BRE text@& { BrE text@ }
macro Bre text@& { BrE text@ }
macro brh text@& { BrH text@ }
macro BRH text@& { BrH text@ }
macro Brh text@& { BrH text@ }
macro brl text@& { BrL text@ }
macro BRL text@& { BrL text@ }
macro Brl text@& { BrL text@ }
macro brmhl text@& { BrmHL text@ }
macro BRMHL text@& { BrmHL text@ }
macro Brmhl text@& { BrmHL text@ }
macro bra text@& { BrA text@ }
macro BRA text@& { BrA text@ }
macro Bra text@& { BrA text@ }
macro crb text@& { CrB text@ }
macro CRB text@& { CrB text@ }
macro Crb text@& { CrB text@ }
macro crc text@& { CrC text@ }
macro CRC text@& { CrC text@ }
macro Crc text@& { CrC text@ }
macro crd text@& { CrD text@ }
macro CRD text@& { CrD text@ }
macro Crd text@& { CrD text@ }
macro cre text@& { CrE text@ }
macro CRE text@& { CrE text@ }
macro Cre text@& { CrE text@ }
macro crh text@& { CrH text@ }
macro CRH text@& { CrH text@ }
macro Crh text@& { CrH text@ }
macro crl text@& { CrL text@ }
macro CRL text@& { CrL text@ }
macro Crl text@& { CrL text@ }
macro crmhl text@& { CrmHL text@ }
macro CRMHL text@& { CrmHL text@ }
macro Crmhl text@& { CrmHL text@ }
macro cra text@& { CrA text@ }
macro CRA text@& { CrA text@ }
macro Cra text@& { CrA text@ }
macro drb text@& { DrB text@ }
macro DRB text@& { DrB text@ }
macro Drb text@& { DrB text@ }
macro drc text@& { DrC text@ }
macro DRC text@& { DrC text@ }
macro Drc text@& { DrC text@ }
macro drd text@& { DrD text@ }
macro DRD text@& { DrD text@ }
macro Drd text@& { DrD text@ }
macro dre text@& { DrE text@ }
macro DRE text@& { DrE text@ }
macro Dre text@& { DrE text@ }
macro drh text@& { DrH text@ }
macro DRH text@& { DrH text@ }
macro Drh text@& { DrH text@ }
macro drl text@& { DrL text@ }
macro DRL text@& { DrL text@ }
macro Drl text@& { DrL text@ }
macro drmhl text@& { DrmHL text@ }
macro DRMHL text@& { DrmHL text@ }
macro Drmhl text@& { DrmHL text@ }
macro dra text@& { DrA text@ }
macro DRA text@& { DrA text@ }
macro Dra text@& { DrA text@ }
macro erb text@& { ErB text@ }
macro ERB text@& { ErB text@ }
macro Erb text@& { ErB text@ }
macro erc text@& { ErC text@ }
macro ERC text@& { ErC text@ }
macro Erc text@& { ErC text@ }
macro erd text@& { ErD text@ }
macro ERD text@& { ErD text@ }
macro Erd text@& { ErD text@ }
macro ere text@& { ErE text@ }
macro ERE text@& { ErE text@ }
macro Ere text@& { ErE text@ }
macro erh text@& { ErH text@ }
macro ERH text@& { ErH text@ }
macro Erh text@& { ErH text@ }
macro erl text@& { ErL text@ }
macro ERL text@& { ErL text@ }
macro Erl text@& { ErL text@ }
macro ermhl text@& { ErmHL text@ }
macro ERMHL text@& { ErmHL text@ }
macro Ermhl text@& { ErmHL text@ }
macro era text@& { ErA text@ }
macro ERA text@& { ErA text@ }
macro Era text@& { ErA text@ }
macro hrb text@& { HrB text@ }
macro HRB text@& { HrB text@ }
macro Hrb text@& { HrB text@ }
macro hrc text@& { HrC text@ }
macro HRC text@& { HrC text@ }
macro Hrc text@& { HrC text@ }
macro hrd text@& { HrD text@ }
macro HRD text@& { HrD text@ }
macro Hrd text@& { HrD text@ }
macro hre text@& { HrE text@ }
macro HRE text@& { HrE text@ }
macro Hre text@& { HrE text@ }
macro hrh text@& { HrH text@ }
macro HRH text@& { HrH text@ }
macro Hrh text@& { HrH text@ }
macro hrl text@& { HrL text@ }
macro HRL text@& { HrL text@ }
macro Hrl text@& { HrL text@ }
macro hrmhl text@& { HrmHL text@ }
macro HRMHL text@& { HrmHL text@ }
macro Hrmhl text@& { HrmHL text@ }
macro hra text@& { HrA text@ }
macro HRA text@& { HrA text@ }
macro Hra text@& { HrA text@ }
macro lrb text@& { LrB text@ }
macro LRB text@& { LrB text@ }
macro Lrb text@& { LrB text@ }
macro lrc text@& { LrC text@ }
macro LRC text@& { LrC text@ }
macro Lrc text@& { LrC text@ }
macro lrd text@& { LrD text@ }
macro LRD text@& { LrD text@ }
macro Lrd text@& { LrD text@ }
macro lre text@& { LrE text@ }
macro LRE text@& { LrE text@ }
macro Lre text@& { LrE text@ }
macro lrh text@& { LrH text@ }
macro LRH text@& { LrH text@ }
macro Lrh text@& { LrH text@ }
macro lrl text@& { LrL text@ }
macro LRL text@& { LrL text@ }
macro Lrl text@& { LrL text@ }
macro lrmhl text@& { LrmHL text@ }
macro LRMHL text@& { LrmHL text@ }
macro Lrmhl text@& { LrmHL text@ }
macro lra text@& { LrA text@ }
macro LRA text@& { LrA text@ }
macro Lra text@& { LrA text@ }
macro mhlrb text@& { mHLrB text@ }
macro MHLRB text@& { mHLrB text@ }
macro Mhlrb text@& { mHLrB text@ }
macro mhlrc text@& { mHLrC text@ }
macro MHLRC text@& { mHLrC text@ }
macro Mhlrc text@& { mHLrC text@ }
macro mhlrd text@& { mHLrD text@ }
macro MHLRD text@& { mHLrD text@ }
macro Mhlrd text@& { mHLrD text@ }
macro mhlre text@& { mHLrE text@ }
macro MHLRE text@& { mHLrE text@ }
macro Mhlre text@& { mHLrE text@ }
macro mhlrh text@& { mHLrH text@ }
macro MHLRH text@& { mHLrH text@ }
macro Mhlrh text@& { mHLrH text@ }
macro mhlrl text@& { mHLrL text@ }
macro MHLRL text@& { mHLrL text@ }
macro Mhlrl text@& { mHLrL text@ }
macro stopproc text@& { StopProc text@ }
macro STOPPROC text@& { StopProc text@ }
macro Stopproc text@& { StopProc text@ }
macro mhlra text@& { mHLrA text@ }
macro MHLRA text@& { mHLrA text@ }
macro Mhlra text@& { mHLrA text@ }
macro arb text@& { ArB text@ }
macro ARB text@& { ArB text@ }
macro Arb text@& { ArB text@ }
macro arc text@& { ArC text@ }
macro ARC text@& { ArC text@ }
macro Arc text@& { ArC text@ }
macro ard text@& { ArD text@ }
macro ARD text@& { ArD text@ }
macro Ard text@& { ArD text@ }
macro are text@& { ArE text@ }
macro ARE text@& { ArE text@ }
macro Are text@& { ArE text@ }
macro arh text@& { ArH text@ }
macro ARH text@& { ArH text@ }
macro Arh text@& { ArH text@ }
macro arl text@& { ArL text@ }
macro ARL text@& { ArL text@ }
macro Arl text@& { ArL text@ }
macro armhl text@& { ArmHL text@ }
macro ARMHL text@& { ArmHL text@ }
macro Armhl text@& { ArmHL text@ }
macro ara text@& { ArA text@ }
macro ARA text@& { ArA text@ }
macro Ara text@& { ArA text@ }
macro apb text@& { ApB text@ }
macro APB text@& { ApB text@ }
macro Apb text@& { ApB text@ }
macro apc text@& { ApC text@ }
macro APC text@& { ApC text@ }
macro Apc text@& { ApC text@ }
macro apd text@& { ApD text@ }
macro APD text@& { ApD text@ }
macro Apd text@& { ApD text@ }
macro ape text@& { ApE text@ }
macro APE text@& { ApE text@ }
macro Ape text@& { ApE text@ }
macro aph text@& { ApH text@ }
macro APH text@& { ApH text@ }
macro Aph text@& { ApH text@ }
macro apl text@& { ApL text@ }
macro APL text@& { ApL text@ }
macro Apl text@& { ApL text@ }
macro apmhl text@& { ApmHL text@ }
macro APMHL text@& { ApmHL text@ }
macro Apmhl text@& { ApmHL text@ }
macro apa text@& { ApA text@ }
macro APA text@& { ApA text@ }
macro Apa text@& { ApA text@ }
macro apbu text@& { ApBu text@ }
macro APBU text@& { ApBu text@ }
macro Apbu text@& { ApBu text@ }
macro apcu text@& { ApCu text@ }
macro APCU text@& { ApCu text@ }
macro Apcu text@& { ApCu text@ }
macro apdu text@& { ApDu text@ }
macro APDU text@& { ApDu text@ }
macro Apdu text@& { ApDu text@ }
macro apeu text@& { ApEu text@ }
macro APEU text@& { ApEu text@ }
macro Apeu text@& { ApEu text@ }
macro aphu text@& { ApHu text@ }
macro APHU text@& { ApHu text@ }
macro Aphu text@& { ApHu text@ }
macro aplu text@& { ApLu text@ }
macro APLU text@& { ApLu text@ }
macro Aplu text@& { ApLu text@ }
macro apmhlu text@& { ApmHLu text@ }
macro APMHLU text@& { ApmHLu text@ }
macro Apmhlu text@& { ApmHLu text@ }
macro apau text@& { ApAu text@ }
macro APAU text@& { ApAu text@ }
macro Apau text@& { ApAu text@ }
macro amb text@& { AmB text@ }
macro AMB text@& { AmB text@ }
macro Amb text@& { AmB text@ }
macro amc text@& { AmC text@ }
macro AMC text@& { AmC text@ }
macro Amc text@& { AmC text@ }
macro amd text@& { AmD text@ }
macro AMD text@& { AmD text@ }
macro Amd text@& { AmD text@ }
macro ame text@& { AmE text@ }
macro AME text@& { AmE text@ }
macro Ame text@& { AmE text@ }
macro amh text@& { AmH text@ }
macro AMH text@& { AmH text@ }
macro Amh text@& { AmH text@ }
macro aml text@& { AmL text@ }
macro AML text@& { AmL text@ }
macro Aml text@& { AmL text@ }
macro ammhl text@& { AmmHL text@ }
macro AMMHL text@& { AmmHL text@ }
macro Ammhl text@& { AmmHL text@ }
macro ama text@& { AmA text@ }
macro AMA text@& { AmA text@ }
macro Ama text@& { AmA text@ }
macro ambu text@& { AmBu text@ }
macro AMBU text@& { AmBu text@ }
macro Ambu text@& { AmBu text@ }
macro amcu text@& { AmCu text@ }
macro AMCU text@& { AmCu text@ }
macro Amcu text@& { AmCu text@ }
macro amdu text@& { AmDu text@ }
macro AMDU text@& { AmDu text@ }
macro Amdu text@& { AmDu text@ }
macro ameu text@& { AmEu text@ }
macro AMEU text@& { AmEu text@ }
macro Ameu text@& { AmEu text@ }
macro amhu text@& { AmHu text@ }
macro AMHU text@& { AmHu text@ }
macro Amhu text@& { AmHu text@ }
macro amlu text@& { AmLu text@ }
macro AMLU text@& { AmLu text@ }
macro Amlu text@& { AmLu text@ }
macro ammhlu text@& { AmmHLu text@ }
macro AMMHLU text@& { AmmHLu text@ }
macro Ammhlu text@& { AmmHLu text@ }
macro amau text@& { AmAu text@ }
macro AMAU text@& { AmAu text@ }
macro Amau text@& { AmAu text@ }
macro aib text@& { AiB text@ }
macro AIB text@& { AiB text@ }
macro Aib text@& { AiB text@ }
macro aic text@& { AiC text@ }
macro AIC text@& { AiC text@ }
macro Aic text@& { AiC text@ }
macro aid text@& { AiD text@ }
macro AID text@& { AiD text@ }
macro Aid text@& { AiD text@ }
macro aie text@& { AiE text@ }
macro AIE text@& { AiE text@ }
macro Aie text@& { AiE text@ }
macro aih text@& { AiH text@ }
macro AIH text@& { AiH text@ }
macro Aih text@& { AiH text@ }
macro ail text@& { AiL text@ }
macro AIL text@& { AiL text@ }
macro Ail text@& { AiL text@ }
macro aimhl text@& { AimHL text@ }
macro AIMHL text@& { AimHL text@ }
macro Aimhl text@& { AimHL text@ }
macro aia text@& { AiA text@ }
macro AIA text@& { AiA text@ }
macro Aia text@& { AiA text@ }
macro axb text@& { AxB text@ }
macro AXB text@& { AxB text@ }
macro Axb text@& { AxB text@ }
macro axc text@& { AxC text@ }
macro AXC text@& { AxC text@ }
macro Axc text@& { AxC text@ }
macro axd text@& { AxD text@ }
macro AXD text@& { AxD text@ }
macro Axd text@& { AxD text@ }
macro axe text@& { AxE text@ }
macro AXE text@& { AxE text@ }
macro Axe text@& { AxE text@ }
macro axh text@& { AxH text@ }
macro AXH text@& { AxH text@ }
macro Axh text@& { AxH text@ }
macro axl text@& { AxL text@ }
macro AXL text@& { AxL text@ }
macro Axl text@& { AxL text@ }
macro axmhl text@& { AxmHL text@ }
macro AXMHL text@& { AxmHL text@ }
macro Axmhl text@& { AxmHL text@ }
macro axa text@& { AxA text@ }
macro AXA text@& { AxA text@ }
macro Axa text@& { AxA text@ }
macro aob text@& { AoB text@ }
macro AOB text@& { AoB text@ }
macro Aob text@& { AoB text@ }
macro aoc text@& { AoC text@ }
macro AOC text@& { AoC text@ }
macro Aoc text@& { AoC text@ }
macro aod text@& { AoD text@ }
macro AOD text@& { AoD text@ }
macro Aod text@& { AoD text@ }
macro aoe text@& { AoE text@ }
macro AOE text@& { AoE text@ }
macro Aoe text@& { AoE text@ }
macro aoh text@& { AoH text@ }
macro AOH text@& { AoH text@ }
macro Aoh text@& { AoH text@ }
macro aol text@& { AoL text@ }
macro AOL text@& { AoL text@ }
macro Aol text@& { AoL text@ }
macro aomhl text@& { AomHL text@ }
macro AOMHL text@& { AomHL text@ }
macro Aomhl text@& { AomHL text@ }
macro aoa text@& { AoA text@ }
macro AOA text@& { AoA text@ }
macro Aoa text@& { AoA text@ }
macro acmpb text@& { AcmpB text@ }
macro ACMPB text@& { AcmpB text@ }
macro Acmpb text@& { AcmpB text@ }
macro acmpc text@& { AcmpC text@ }
macro ACMPC text@& { AcmpC text@ }
macro Acmpc text@& { AcmpC text@ }
macro acmpd text@& { AcmpD text@ }
macro ACMPD text@& { AcmpD text@ }
macro Acmpd text@& { AcmpD text@ }
macro acmpe text@& { AcmpE text@ }
macro ACMPE text@& { AcmpE text@ }
macro Acmpe text@& { AcmpE text@ }
macro acmph text@& { AcmpH text@ }
macro ACMPH text@& { AcmpH text@ }
macro Acmph text@& { AcmpH text@ }
macro acmpl text@& { AcmpL text@ }
macro ACMPL text@& { AcmpL text@ }
macro Acmpl text@& { AcmpL text@ }
macro acmpmhl text@& { AcmpmHL text@ }
macro ACMPMHL text@& { AcmpmHL text@ }
macro Acmpmhl text@& { AcmpmHL text@ }
macro acmpa text@& { AcmpA text@ }
macro ACMPA text@& { AcmpA text@ }
macro Acmpa text@& { AcmpA text@ }
macro retunnot0 text@& { RetUnNot0 text@ }
macro RETUNNOT0 text@& { RetUnNot0 text@ }
macro Retunnot0 text@& { RetUnNot0 text@ }
macro popbc text@& { PopBC text@ }
macro POPBC text@& { PopBC text@ }
macro Popbc text@& { PopBC text@ }
macro gotounnot0 text@& { GotoUnNot0 text@ }
macro GOTOUNNOT0 text@& { GotoUnNot0 text@ }
macro Gotounnot0 text@& { GotoUnNot0 text@ }
macro gotounnot0_l text@& { GotoUnNot0_l text@ }
macro GOTOUNNOT0_L text@& { GotoUnNot0_l text@ }
macro Gotounnot0_l text@& { GotoUnNot0_l text@ }
macro gotounnot0_w text@& { GotoUnNot0_w text@ }
macro GOTOUNNOT0_W text@& { GotoUnNot0_w text@ }
macro Gotounnot0_w text@& { GotoUnNot0_w text@ }
macro goto_ text@& { GOTO_ text@ }
macro Goto_ text@& { GOTO_ text@ }
macro goto__l text@& { GOTO__l text@ }
macro GOTO__L text@& { GOTO__l text@ }
macro Goto__l text@& { GOTO__l text@ }
macro goto__w text@& { GOTO__w text@ }
macro GOTO__W text@& { GOTO__w text@ }
macro Goto__w text@& { GOTO__w text@ }
macro callunnot0 text@& { CallUnNot0 text@ }
macro CALLUNNOT0 text@& { CallUnNot0 text@ }
macro Callunnot0 text@& { CallUnNot0 text@ }
macro callunnot0_l text@& { CallUnNot0_l text@ }
macro CALLUNNOT0_L text@& { CallUnNot0_l text@ }
macro Callunnot0_l text@& { CallUnNot0_l text@ }
macro callunnot0_w text@& { CallUnNot0_w text@ }
macro CALLUNNOT0_W text@& { CallUnNot0_w text@ }
macro Callunnot0_w text@& { CallUnNot0_w text@ }
macro pushbc text@& { PushBC text@ }
macro PUSHBC text@& { PushBC text@ }
macro Pushbc text@& { PushBC text@ }
macro ap text@& { Ap text@ }
macro AP text@& { Ap text@ }
macro RST0 text@& { rst0 text@ }
macro Rst0 text@& { rst0 text@ }
macro retun0 text@& { RetUn0 text@ }
macro RETUN0 text@& { RetUn0 text@ }
macro Retun0 text@& { RetUn0 text@ }
macro ret text@& { RET text@ }
macro Ret text@& { RET text@ }
macro gotoun0 text@& { GotoUn0 text@ }
macro GOTOUN0 text@& { GotoUn0 text@ }
macro Gotoun0 text@& { GotoUn0 text@ }
macro gotoun0_l text@& { GotoUn0_l text@ }
macro GOTOUN0_L text@& { GotoUn0_l text@ }
macro Gotoun0_l text@& { GotoUn0_l text@ }
macro gotoun0_w text@& { GotoUn0_w text@ }
macro GOTOUN0_W text@& { GotoUn0_w text@ }
macro Gotoun0_w text@& { GotoUn0_w text@ }
macro gotocb text@& { GotoCB text@ }
macro GOTOCB text@& { GotoCB text@ }
macro Gotocb text@& { GotoCB text@ }
macro gotocb_l text@& { GotoCB_l text@ }
macro GOTOCB_L text@& { GotoCB_l text@ }
macro Gotocb_l text@& { GotoCB_l text@ }
macro gotocb_w text@& { GotoCB_w text@ }
macro GOTOCB_W text@& { GotoCB_w text@ }
macro Gotocb_w text@& { GotoCB_w text@ }
macro callun0 text@& { CallUn0 text@ }
macro CALLUN0 text@& { CallUn0 text@ }
macro Callun0 text@& { CallUn0 text@ }
macro callun0_l text@& { CallUn0_l text@ }
macro CALLUN0_L text@& { CallUn0_l text@ }
macro Callun0_l text@& { CallUn0_l text@ }
macro callun0_w text@& { CallUn0_w text@ }
macro CALLUN0_W text@& { CallUn0_w text@ }
macro Callun0_w text@& { CallUn0_w text@ }
macro call text@& { CALL text@ }
macro Call text@& { CALL text@ }
macro call_l text@& { CALL_l text@ }
macro CALL_L text@& { CALL_l text@ }
macro Call_l text@& { CALL_l text@ }
macro call_w text@& { CALL_w text@ }
macro CALL_W text@& { CALL_w text@ }
macro Call_w text@& { CALL_w text@ }
macro apu text@& { Apu text@ }
macro APU text@& { Apu text@ }
macro RST1 text@& { rst1 text@ }
macro Rst1 text@& { rst1 text@ }
macro retunnotu text@& { RetUnNotu text@ }
macro RETUNNOTU text@& { RetUnNotu text@ }
macro Retunnotu text@& { RetUnNotu text@ }
macro popde text@& { PopDE text@ }
macro POPDE text@& { PopDE text@ }
macro Popde text@& { PopDE text@ }
macro gotounnotu text@& { GotoUnNotu text@ }
macro GOTOUNNOTU text@& { GotoUnNotu text@ }
macro Gotounnotu text@& { GotoUnNotu text@ }
macro gotounnotu_l text@& { GotoUnNotu_l text@ }
macro GOTOUNNOTU_L text@& { GotoUnNotu_l text@ }
macro Gotounnotu_l text@& { GotoUnNotu_l text@ }
macro gotounnotu_w text@& { GotoUnNotu_w text@ }
macro GOTOUNNOTU_W text@& { GotoUnNotu_w text@ }
macro Gotounnotu_w text@& { GotoUnNotu_w text@ }
macro out_ text@& { OUT_ text@ }
macro Out_ text@& { OUT_ text@ }
macro callunnotu text@& { CallUnNotu text@ }
macro CALLUNNOTU text@& { CallUnNotu text@ }
macro Callunnotu text@& { CallUnNotu text@ }
macro callunnotu_l text@& { CallUnNotu_l text@ }
macro CALLUNNOTU_L text@& { CallUnNotu_l text@ }
macro Callunnotu_l text@& { CallUnNotu_l text@ }
macro callunnotu_w text@& { CallUnNotu_w text@ }
macro CALLUNNOTU_W text@& { CallUnNotu_w text@ }
macro Callunnotu_w text@& { CallUnNotu_w text@ }
macro pushde text@& { PushDE text@ }
macro PUSHDE text@& { PushDE text@ }
macro Pushde text@& { PushDE text@ }
macro am text@& { Am text@ }
macro AM text@& { Am text@ }
macro RST2 text@& { rst2 text@ }
macro Rst2 text@& { rst2 text@ }
macro retunu text@& { RetUnu text@ }
macro RETUNU text@& { RetUnu text@ }
macro Retunu text@& { RetUnu text@ }
macro retd9 text@& { RetD9 text@ }
macro RETD9 text@& { RetD9 text@ }
macro Retd9 text@& { RetD9 text@ }
macro gotounu text@& { GotoUnu text@ }
macro GOTOUNU text@& { GotoUnu text@ }
macro Gotounu text@& { GotoUnu text@ }
macro gotounu_l text@& { GotoUnu_l text@ }
macro GOTOUNU_L text@& { GotoUnu_l text@ }
macro Gotounu_l text@& { GotoUnu_l text@ }
macro gotounu_w text@& { GotoUnu_w text@ }
macro GOTOUNU_W text@& { GotoUnu_w text@ }
macro Gotounu_w text@& { GotoUnu_w text@ }
macro in_ text@& { IN_ text@ }
macro In_ text@& { IN_ text@ }
macro callunu text@& { CallUnu text@ }
macro CALLUNU text@& { CallUnu text@ }
macro Callunu text@& { CallUnu text@ }
macro callunu_l text@& { CallUnu_l text@ }
macro CALLUNU_L text@& { CallUnu_l text@ }
macro Callunu_l text@& { CallUnu_l text@ }
macro callunu_w text@& { CallUnu_w text@ }
macro CALLUNU_W text@& { CallUnu_w text@ }
macro Callunu_w text@& { CallUnu_w text@ }
macro calldd text@& { CallDD text@ }
macro CALLDD text@& { CallDD text@ }
macro Calldd text@& { CallDD text@ }
macro calldd_l text@& { CallDD_l text@ }
macro CALLDD_L text@& { CallDD_l text@ }
macro Calldd_l text@& { CallDD_l text@ }
macro calldd_w text@& { CallDD_w text@ }
macro CALLDD_W text@& { CallDD_w text@ }
macro Calldd_w text@& { CallDD_w text@ }
macro amu text@& { Amu text@ }
macro AMU text@& { Amu text@ }
macro RST3 text@& { rst3 text@ }
macro Rst3 text@& { rst3 text@ }
macro retunnotpar text@& { RetUnNotpar text@ }
macro RETUNNOTPAR text@& { RetUnNotpar text@ }
macro Retunnotpar text@& { RetUnNotpar text@ }
macro pophl text@& { PopHL text@ }
macro POPHL text@& { PopHL text@ }
macro Pophl text@& { PopHL text@ }
macro gotounnotpar text@& { GotoUnNotpar text@ }
macro GOTOUNNOTPAR text@& { GotoUnNotpar text@ }
macro Gotounnotpar text@& { GotoUnNotpar text@ }
macro gotounnotpar_l text@& { GotoUnNotpar_l text@ }
macro GOTOUNNOTPAR_L text@& { GotoUnNotpar_l text@ }
macro Gotounnotpar_l text@& { GotoUnNotpar_l text@ }
macro gotounnotpar_w text@& { GotoUnNotpar_w text@ }
macro GOTOUNNOTPAR_W text@& { GotoUnNotpar_w text@ }
macro Gotounnotpar_w text@& { GotoUnNotpar_w text@ }
macro hlexmsp text@& { HLexmSP text@ }
macro HLEXMSP text@& { HLexmSP text@ }
macro Hlexmsp text@& { HLexmSP text@ }
macro callunnotpar text@& { CallUnNotpar text@ }
macro CALLUNNOTPAR text@& { CallUnNotpar text@ }
macro Callunnotpar text@& { CallUnNotpar text@ }
macro callunnotpar_l text@& { CallUnNotpar_l text@ }
macro CALLUNNOTPAR_L text@& { CallUnNotpar_l text@ }
macro Callunnotpar_l text@& { CallUnNotpar_l text@ }
macro callunnotpar_w text@& { CallUnNotpar_w text@ }
macro CALLUNNOTPAR_W text@& { CallUnNotpar_w text@ }
macro Callunnotpar_w text@& { CallUnNotpar_w text@ }
macro pushhl text@& { PushHL text@ }
macro PUSHHL text@& { PushHL text@ }
macro Pushhl text@& { PushHL text@ }
macro ai text@& { Ai text@ }
macro AI text@& { Ai text@ }
macro RST4 text@& { rst4 text@ }
macro Rst4 text@& { rst4 text@ }
macro retunpar text@& { RetUnpar text@ }
macro RETUNPAR text@& { RetUnpar text@ }
macro Retunpar text@& { RetUnpar text@ }
macro pcrhl text@& { PCrHL text@ }
macro PCRHL text@& { PCrHL text@ }
macro Pcrhl text@& { PCrHL text@ }
macro gotounpar text@& { GotoUnpar text@ }
macro GOTOUNPAR text@& { GotoUnpar text@ }
macro Gotounpar text@& { GotoUnpar text@ }
macro gotounpar_l text@& { GotoUnpar_l text@ }
macro GOTOUNPAR_L text@& { GotoUnpar_l text@ }
macro Gotounpar_l text@& { GotoUnpar_l text@ }
macro gotounpar_w text@& { GotoUnpar_w text@ }
macro GOTOUNPAR_W text@& { GotoUnpar_w text@ }
macro Gotounpar_w text@& { GotoUnpar_w text@ }
macro hlexde text@& { HLexDE text@ }
macro HLEXDE text@& { HLexDE text@ }
macro Hlexde text@& { HLexDE text@ }
macro callunpar text@& { CallUnpar text@ }
macro CALLUNPAR text@& { CallUnpar text@ }
macro Callunpar text@& { CallUnpar text@ }
macro callunpar_l text@& { CallUnpar_l text@ }
macro CALLUNPAR_L text@& { CallUnpar_l text@ }
macro Callunpar_l text@& { CallUnpar_l text@ }
macro callunpar_w text@& { CallUnpar_w text@ }
macro CALLUNPAR_W text@& { CallUnpar_w text@ }
macro Callunpar_w text@& { CallUnpar_w text@ }
macro called text@& { CallED text@ }
macro CALLED text@& { CallED text@ }
macro Called text@& { CallED text@ }
macro called_l text@& { CallED_l text@ }
macro CALLED_L text@& { CallED_l text@ }
macro Called_l text@& { CallED_l text@ }
macro called_w text@& { CallED_w text@ }
macro CALLED_W text@& { CallED_w text@ }
macro Called_w text@& { CallED_w text@ }
macro ax text@& { Ax text@ }
macro AX text@& { Ax text@ }
macro RST5 text@& { rst5 text@ }
macro Rst5 text@& { rst5 text@ }
macro retunp text@& { RetUnp text@ }
macro RETUNP text@& { RetUnp text@ }
macro Retunp text@& { RetUnp text@ }
macro poppsw text@& { PopPSW text@ }
macro POPPSW text@& { PopPSW text@ }
macro Poppsw text@& { PopPSW text@ }
macro gotounp text@& { GotoUnp text@ }
macro GOTOUNP text@& { GotoUnp text@ }
macro Gotounp text@& { GotoUnp text@ }
macro gotounp_l text@& { GotoUnp_l text@ }
macro GOTOUNP_L text@& { GotoUnp_l text@ }
macro Gotounp_l text@& { GotoUnp_l text@ }
macro gotounp_w text@& { GotoUnp_w text@ }
macro GOTOUNP_W text@& { GotoUnp_w text@ }
macro Gotounp_w text@& { GotoUnp_w text@ }
macro DI text@& { di text@ }
macro Di text@& { di text@ }
macro callunp text@& { CallUnp text@ }
macro CALLUNP text@& { CallUnp text@ }
macro Callunp text@& { CallUnp text@ }
macro callunp_l text@& { CallUnp_l text@ }
macro CALLUNP_L text@& { CallUnp_l text@ }
macro Callunp_l text@& { CallUnp_l text@ }
macro callunp_w text@& { CallUnp_w text@ }
macro CALLUNP_W text@& { CallUnp_w text@ }
macro Callunp_w text@& { CallUnp_w text@ }
macro pushpsw text@& { PushPSW text@ }
macro PUSHPSW text@& { PushPSW text@ }
macro Pushpsw text@& { PushPSW text@ }
macro ao text@& { Ao text@ }
macro AO text@& { Ao text@ }
macro RST6 text@& { rst6 text@ }
macro Rst6 text@& { rst6 text@ }
macro retunm text@& { RetUnm text@ }
macro RETUNM text@& { RetUnm text@ }
macro Retunm text@& { RetUnm text@ }
macro sprhl text@& { SPrHL text@ }
macro SPRHL text@& { SPrHL text@ }
macro Sprhl text@& { SPrHL text@ }
macro gotounm text@& { GotoUnm text@ }
macro GOTOUNM text@& { GotoUnm text@ }
macro Gotounm text@& { GotoUnm text@ }
macro gotounm_l text@& { GotoUnm_l text@ }
macro GOTOUNM_L text@& { GotoUnm_l text@ }
macro Gotounm_l text@& { GotoUnm_l text@ }
macro gotounm_w text@& { GotoUnm_w text@ }
macro GOTOUNM_W text@& { GotoUnm_w text@ }
macro Gotounm_w text@& { GotoUnm_w text@ }
macro EI text@& { ei text@ }
macro Ei text@& { ei text@ }
macro callunm text@& { CallUnm text@ }
macro CALLUNM text@& { CallUnm text@ }
macro Callunm text@& { CallUnm text@ }
macro callunm_l text@& { CallUnm_l text@ }
macro CALLUNM_L text@& { CallUnm_l text@ }
macro Callunm_l text@& { CallUnm_l text@ }
macro callunm_w text@& { CallUnm_w text@ }
macro CALLUNM_W text@& { CallUnm_w text@ }
macro Callunm_w text@& { CallUnm_w text@ }
macro callfd text@& { CallFD text@ }
macro CALLFD text@& { CallFD text@ }
macro Callfd text@& { CallFD text@ }
macro callfd_l text@& { CallFD_l text@ }
macro CALLFD_L text@& { CallFD_l text@ }
macro Callfd_l text@& { CallFD_l text@ }
macro callfd_w text@& { CallFD_w text@ }
macro CALLFD_W text@& { CallFD_w text@ }
macro Callfd_w text@& { CallFD_w text@ }
macro acmp text@& { Acmp text@ }
macro ACMP text@& { Acmp text@ }
macro RST7 text@& { rst7 text@ }
macro Rst7 text@& { rst7 text@ }
macro labelp1 text@& { LABELp1 text@ }
macro LABELP1 text@& { LABELp1 text@ }
macro Labelp1 text@& { LABELp1 text@ }
macro labelp2 text@& { LABELp2 text@ }
macro LABELP2 text@& { LABELp2 text@ }
macro Labelp2 text@& { LABELp2 text@ }
