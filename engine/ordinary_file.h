#ifndef ENGINE_ORDINARY_FILE_H_
#define ENGINE_ORDINARY_FILE_H_

#include <sys/types.h>

namespace gam::internal {

// A file opened for reading only because it is an ordinary one. Whatever
// else stands in its place (a pipe, a device) is not even opened, so it can
// neither hang the game nor fill its memory; should one appear between the
// check and the open, opening does not block or take a terminal, and the open
// file is checked again before the caller reads anything.
struct OrdinaryFile {
  int fd = -1;                // open for reading, or -1; the caller closes it
  bool not_ordinary = false;  // something other than an ordinary file is there
  int error = 0;              // otherwise, the errno of a failed check or open
  off_t size = 0;             // bytes, when open
};

OrdinaryFile OpenOrdinaryFile(const char* path);

}  // namespace gam::internal

#endif  // ENGINE_ORDINARY_FILE_H_
