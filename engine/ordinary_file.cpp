/*
 * Stats the path, opens it only if it is ordinary, then checks the open descriptor again with
 * fstat before handing it out.
 */
#include "engine/ordinary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace gam::internal {

OrdinaryFile OpenOrdinaryFile(const char* path) {
  OrdinaryFile file;
  struct stat info {};
  if (::stat(path, &info) != 0) {
    file.error = errno;
    return file;
  }
  if (!S_ISREG(info.st_mode)) {
    file.not_ordinary = true;
    return file;
  }
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  // The path may have changed since stat; on any failure here fd is closed before returning.
  if (::fstat(fd, &info) != 0) {
    file.error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    file.not_ordinary = true;
  } else {
    file.fd = fd;
    file.size = info.st_size;
    return file;
  }
  ::close(fd);
  return file;
}

}  // namespace gam::internal
