// Path steps the POSIX platform files share.
#pragma once

#include <string>

namespace tapelist::platform::posix {

// The folder part of a path with its closing "/", empty when it has none.
std::string folderPrefix(const std::string& path);
// The folder part of a path, "." when it has none.
std::string folderOf(const std::string& path);

// The file that writing through the name reaches: each symbolic link is
// read, a relative one from the folder that holds it. The last name need
// not exist (a dangling link names the file to create). A link that cannot
// be read, or too many of them, is a RunFailure "cannot create 'name'".
std::string followLinks(const std::string& name);

}  // namespace tapelist::platform::posix
