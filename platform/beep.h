#pragma once
// The system's warning sound, for a refused key or action.
void systeembeep();
