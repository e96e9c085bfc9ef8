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

// Makes the names in the folder durable: 0 or the system's error number. A
// folder that cannot be opened for reading (write and search permission
// only) cannot be synced and is left as the file system keeps it; a file
// system that cannot sync folders says EINVAL, which counts as done.
int syncFolder(const std::string& folder);

}  // namespace tapelist::platform::posix
