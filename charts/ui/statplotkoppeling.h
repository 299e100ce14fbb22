#pragma once
// Registers what this library adds to the data sheet and the shell: the
// Zorovuze commands (the chart, the statistics of frequency data, the
// normal approximation and the new frequency columns), the pie chart and
// show-all commands of the chart menu, bulk output, and the makers of the
// two show-all containers with their children. Start-up calls it once.
void koppelzorovuzecommandos();

class QWidget;
class tvariabele;
// The pie chart window on a variable, run modally.
void opentaartdiagram(QWidget* ouder, tvariabele* v);
