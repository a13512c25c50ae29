// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A FIFO that nothing writes to, for tests of readers that must answer it at
// once. A reader that waits for a writer would hang the test; the watch
// releases such a reader (it opens the FIFO for writing and closes it, so the
// reader sees the end of the file) and records that it had to, so that the
// test fails instead of blocking the run.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class VigiaFifo {
public:
   explicit VigiaFifo(std::string path) : path_(std::move(path)) {
      criada_ = ::mkfifo(path_.c_str(), 0600) == 0;
      vigia_ = std::thread([this] {
         std::unique_lock<std::mutex> trava(mutex_);
         // Only a bound on a broken reader, never a timing under test.
         if (cond_.wait_for(trava, std::chrono::seconds(30), [this] { return fim_; }))
            return;
         trava.unlock();
         const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
         if (fd >= 0) {
            liberou_ = true;
            ::close(fd);
         }
      });
   }
   ~VigiaFifo() {
      {
         std::lock_guard<std::mutex> trava(mutex_);
         fim_ = true;
      }
      cond_.notify_all();
      vigia_.join();
      ::unlink(path_.c_str());
   }
   VigiaFifo(const VigiaFifo&) = delete;
   VigiaFifo& operator=(const VigiaFifo&) = delete;

   bool Criada() const { return criada_; }
   const std::string& Path() const { return path_; }
   // A reader waited on the FIFO until the watch released it.
   bool Liberou() const { return liberou_; }

private:
   std::string path_;
   bool criada_ = false;
   std::mutex mutex_;
   std::condition_variable cond_;
   bool fim_ = false;
   std::atomic<bool> liberou_{false};
   std::thread vigia_;
};
