#pragma once

// Memory settings for long sheets, called first thing by each program.
//
// A sheet of many thousand games is read into buffers of tens of megabytes.
// By default the C library maps each buffer above 32 MB afresh from the system
// and unmaps it when freed, so every later read of the sheet (each recording
// reads it again) pays a page fault per 4 kB page: on a 100,000-game sheet that
// made a read cost 40 times that of a 10,000-game one. Serving every block
// from the heap and keeping freed memory for the next read makes the cost grow
// with the sheet only. Memory freed after a large sheet is kept (up to 512 MB)
// rather than given back to the system.
void regleMemoirePourLesFeuilles();
