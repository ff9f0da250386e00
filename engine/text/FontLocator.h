#pragma once
// Where font files are looked for, in this order:
//   1. the folder named by the environment variable VOLTINA_FONTS (if set and not empty),
//   2. "<folder of the executable>/assets/fonts",
//   3. the system font folders of the Debian font packages, then any subfolder of
//      /usr/share/fonts/truetype and /usr/share/fonts/opentype.
// The first folder that holds a file of the wanted name wins.
#include <string>
#include <vector>

namespace eng {

std::vector<std::string> FontSearchFolders();

// Full path of the first file named `fileName` in the search folders, or "" when there is none.
std::string FindFontFile(const std::string& fileName);

}  // namespace eng
