// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden list of a folder's files behind a viewer's document list: every
// regular file of the folder whatever its name, no sub-folders and no hidden
// files, sorted by name without regard to case.

#include <QListWidget>
#include <string>
#include <vector>

class TFileListBox : public QListWidget {
   Q_OBJECT

public:
   explicit TFileListBox(QWidget* parent = nullptr);

   // Reads the folder's files; an unreadable folder gives an empty list.
   void SetDirectory(const std::string& pasta);
   const std::string& Directory() const { return pasta; }
   int Count() const { return static_cast<int>(nomes.size()); }
   // The file name at a position, or "" outside the list.
   std::string FileName(int i) const;

private:
   std::string pasta;
   std::vector<std::string> nomes;  // as the folder holds them, byte for byte
};
