; MacroMADL.asm: the MADL dialect of tapelist-alg
;
; Teaches FASM the 8080 (KR580) instructions exactly as the listing writes
; them; assemble the listing with this file beside it. Each macro takes
; the text after its name, finds the one form that matches it and emits
; the opcode and operand bytes. A text that no form takes stops FASM with
; an error, so nothing assembles to other bytes.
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

