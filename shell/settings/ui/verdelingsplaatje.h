#pragma once
// The two small pictures of "Tekenen discrete verdeling": one distribution
// drawn as bars and as needles, so the teacher sees what each choice gives.
#include <QPixmap>

QPixmap maakverdelingsplaatje(bool balken, int breedte = 96, int hoogte = 64);
