#pragma once
// The start menu's pictures, read by name from the program's resources.
#include <QImage>
#include <string>

// The picture of that name (case does not matter); a null image when there is none.
QImage laadmenuplaatje(const std::string& naam);
