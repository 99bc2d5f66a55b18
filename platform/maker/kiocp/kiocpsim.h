// Kiocp.so for tests: the connectors call KiocpInit and KiocpTerm (no arguments) and nothing else.
#pragma once

extern "C" {
// 0: started.
int KiocpInit(void);
void KiocpTerm(void);
// KiocpInit calls not yet ended by KiocpTerm.
int KiocpSimInitCount(void);
}
