# The rows fixture: the count in BC stays a number, the table of row
# addresses reads as names, and the names carry their meaning.
include lvov-pk01.ctl
l 0100 Main ; clears the buffer, then draws the board and waits for a key
n 0106
e 0106 the length of the buffer in bytes, not an address
l 4000 Buffer ; the 320 bytes cleared at the start
l 012B Puts
d 0135-013C
l 0135 Rows ; the addresses of the four rows, top to bottom
l 013D Row0
l 0150 Row1
t 013D-0188
e 0117 one row a turn
e 0120 the next row
