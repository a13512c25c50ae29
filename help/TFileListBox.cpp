// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFileListBox.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Rtl.h"

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {}

void TFileListBox::SetDirectory(const std::string& nova) {
   namespace fs = std::filesystem;
   // Both lists are emptied first, so a folder that cannot be read leaves the box empty rather
   // than stale.
   pasta = nova;
   nomes.clear();
   clear();
   std::error_code ec;
   fs::directory_iterator it(pasta, ec);
   for (const fs::directory_iterator fim; !ec && it != fim; it.increment(ec)) {
      const std::string nome = it->path().filename().string();
      std::error_code ec_tipo;
      // An entry whose type cannot be read counts as not regular and is skipped.
      if (nome.empty() || nome.front() == '.' || !it->is_regular_file(ec_tipo))
         continue;
      nomes.push_back(nome);
   }
   std::sort(nomes.begin(), nomes.end(), [](const std::string& a, const std::string& b) {
      // Case is ignored first, then bytes break ties, so "B.txt" always comes before "b.txt".
      const int c = AnsiCompareIC(a, b);
      return c != 0 ? c < 0 : a < b;
   });
   // Rows follow nomes, so row i is FileName(i).
   for (const std::string& nome : nomes)
      addItem(QString::fromStdString(nome));
}

std::string TFileListBox::FileName(int i) const {
   return i >= 0 && i < Count() ? nomes[static_cast<size_t>(i)] : std::string();
}
