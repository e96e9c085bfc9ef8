# The fixture sprite.asm taught: names, comments, its text, its table and its two sprites.
include lvov-pk01.ctl
l 8000 Main
; 8000 Prints the greeting, then draws the first sprite.
l 801D Print
; 801D Prints the text at HL up to its 0 byte.
l 8027 Copy
; 8027 Copies B bytes from HL to DE.
e 802C until B is 0
l 8030 Greeting
t 8030-803B
l 803C Routines
p 803C-803F
l 8040 Sprite1
g 8040-8047 2
l 8048 Sprite2
g 8048-804C 2 C8
l 804D Privet
t 804D-8053
