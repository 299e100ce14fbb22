#pragma once
// How the resampling library joins the program: the readers of the ".boot"
// and ".roll" documents named on the command line, which fill `bootdata`
// and `rolldata` for the windows to take up.
void koppelresampling();
