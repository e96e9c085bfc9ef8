# The gap routines of unreached.asm, asked for by the directive
gaps
