# lvov-pk01.ctl: names for the PK-01 "Lvov" ROM entry points and system variables
#
# Give it to tapelist-std or tapelist-alg with -c lvov-pk01.ctl (it is found in
# the programs' data folder), or include it from a control file of your own:
#     include lvov-pk01.ctl
# Each name the listing uses of an address outside the tape becomes an
# equate before org, with its meaning at the end of the line, so that
# "Call $F809" reads "Call PUTCH" and "PUTCH = $F809 ; print the character
# in A on the screen" says what it is. The meanings follow the machine's own
# documentation; an entry marked (?) is given that way in the one source there is.

# ROM entry points (called with CALL)
l F803 GETCH ; read a key from the keyboard, handling the special keys
l F806 GETCH2 ; read a key without handling the special keys
l F809 PUTCH ; print the character in A on the screen
l F80C PUTCH_PRINTER ; print a character on the printer
l F80F PUTCH_ALL ; print a character on the screen and/or the printer
l F812 KBHIT ; keyboard status: FF a key is pressed, 0 none
l F815 PUT_CRC ; print the checksum of a memory block
l F818 VADDR ; screen address of the point (x, y)
l F81B BEEP ; a short beep
l F81E SOUND ; a tone: note and duration
l F821 PSET ; draw a point
l F824 LINE ; draw a line
l F827 RECT ; draw a rectangle
l F82A FILL_RECT ; draw a filled rectangle
l F82D LOCATE ; move the cursor (and show or hide it)
l F830 PAINT ; fill a closed figure
l F833 COLOR ; set the palette (0-6) and the background colour (0-7)
l F836 CLRSCR ; clear the screen
l F020 PRESET ; erase a point (?)
l E4A4 PUTS ; print a text message
l FFD1 PUT_HEX_WORD ; print HL in hexadecimal
l FFD6 PUT_HEX_BYTE ; print A in hexadecimal
l E627 HARDCOPY ; copy the screen to the printer

# Tape routines (called with CALL)
l E2BE TAPE_BIT0 ; send a 0 bit
l E2C5 TAPE_BIT1 ; send a 1 bit
l E2D5 TAPE_PERIOD ; send one period of the square wave
l E42B WR_PILOT ; send the pilot tone
l E437 WR_BYTE ; send a byte
l DD86 WR_WORD ; send a word
l E3E4 WR_HEAD ; send a file header
l DD31 BSAVE ; save a machine-code file
l E4D0 RD_PILOT ; receive the pilot tone
l E4BE RD_BYTE ; receive a byte
l DDCA RD_WORD ; receive a word
l E443 RD_HEAD ; receive a file header
l DDBC RD_BLOCK ; receive a block
l DD94 BLOAD ; load a machine-code file

# System variables (RAM, read and written with LDA/STA/LHLD/SHLD)
l BE10 KEYB_CODE ; code of the key pressed (1 byte)
l BE14 KEYB_STAT ; keyboard state (1 byte)
l BE1B DISP_OUT ; 0 when PUTCH_ALL prints on the screen, else FF (1 byte)
l BE1D KEYB_MODE ; keyboard mode (1 byte)
l BE1E KEYB_BEEP ; key click (1 byte)
l BE30 TEXT_ADDR ; screen address of the next character (read only) (2 bytes)
l BE32 TEXT_COL ; text column (read only) (1 byte)
l BE33 TEXT_ROW ; text row (read only) (1 byte)
l BE36 TEXT_COLOR ; text colour (1 byte)
l BE38 BORDER_COLOR ; fill byte of the border (1 byte)
l BE39 SCROLL_LOCK ; scrolling automatic or waiting (1 byte)
l BE3C CURSOR_HIDDEN ; cursor hidden (read only) (1 byte)
l BE40 PRN_SHIFT ; printer: shift of the Cyrillic letters (1 byte)
l BE41 PRN_XOR ; printer: inverse output (1 byte)
l BE80 WR0PERIOD ; length of a 0-bit period when saving (2 bytes)
l BE82 WR1PERIOD ; length of a 1-bit period when saving (2 bytes)
l BE84 PILOT_DUR ; length of the pilot tone (1 byte)
l BE87 FILE_TYPE ; type byte of the file being read or written (1 byte)
l BE88 BASFL_ORG ; start of a BASIC file (2 bytes)
l BE8A BASFL_END ; end of a BASIC file (2 bytes)
l BE8C SAVE_NAME ; name of the file to save, or to look for (6 bytes)
l BE92 LOAD_NAME ; name of the file read (6 bytes)
l BEA3 AUTOSTART ; autostart flag (1 byte)
l BEA4 CODFL_ORG ; start of a machine-code file (2 bytes)
l BEA6 CODFL_END ; end of a machine-code file (2 bytes)
l BEA9 CODFL_RUN ; run address of a machine-code file (2 bytes)
l BEAB OFFSET ; load offset of a machine-code file (2 bytes)
l BEC0 PALETTE ; palette in use (read only) (1 byte)
l BEC1 GROUND_COLOR ; background colour (read only) (1 byte)
l BEF1 LOAD_ERR ; where a load error jumps (2 bytes)
l BEF3 PRN_OUT ; 80 when PUTCH_ALL prints on the printer, else 0 (1 byte)

# Tape file types (byte 9 of an LVT header): D0 machine code, D3 BASIC program.
