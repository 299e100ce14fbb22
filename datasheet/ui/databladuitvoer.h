#pragma once
// The sheet's own output commands: printing the data sheet.
void koppeldatabladuitvoer();
