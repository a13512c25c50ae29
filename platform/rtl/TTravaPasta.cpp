// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTravaPasta.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

TTravaPasta::TTravaPasta(const std::string& pasta) {
   const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
   if (fd < 0) {
      erro_ = errno;
      return;
   }
   int r = 0;
   while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
   }
   if (r != 0) {
      erro_ = errno;
      ::close(fd);
      return;
   }
   fd_ = fd;
}

TTravaPasta::~TTravaPasta() {
   // Closing the only descriptor of the open folder releases the lock.
   if (fd_ >= 0)
      ::close(fd_);
}
