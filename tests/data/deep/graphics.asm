; Sprites first, the program after them: the run address's own MVI A
; opcode and operand read as a word point into the sprites, whose bytes
; decode as plausible instructions. A table of bytes follows a RET.
include 'markers.inc'
tape_header 'SPRITE'
include 'MacroKR580.asm'
COLOR = $F833
org $0100
Begin_:
data_here
sprites:
 repeat 16
  db $3C, $7E, $FF, $DB, $FF, $66, $3C, $18
  db $18, $3C, $7E, $DB, $7E, $24, $42, $81
 end repeat
code_here
START:
 Mvi A, $01
 Call COLOR
 Lxi H, sprites
 Lxi D, $4000
 Lxi B, $0100
copy:
 Mov A,M
 Stax D
 Inx H
 Inx D
 Dcx B
 Mov A,B
 Ora C
 JNZ copy
 Lxi H, colours
 Mov A,M
 Call COLOR
 RET
data_here
colours:
 db $02, $05, $06, $01, $C3, $00, $01, $C9
end_:
