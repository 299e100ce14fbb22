#pragma once
// The frequency table and the statistics window as children of the two
// show-all containers (codes 6 and 5).
void koppelfrekstatkinderen();
