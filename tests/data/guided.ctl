# The guided fixture: names, comments and every data kind.
l 4010 Print
l F809 PUTCH
l 4004 CallOperand
; 4000 Prints the greeting, then runs the first handler.
; 4010 HL: the text, ended by a 0 byte
; 4010
b 401A-401F 4
t 4020-4026
b 4027-402F
p 4030-4033
w 4034-4037
l 4038 Handler1
