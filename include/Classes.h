// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Run-time class names and ancestor chains for the objects that cross library
// boundaries. Each class carries one TMetaClass record; the record lives in a
// function-local static, so with hidden visibility every shared library gets a
// copy of its own. Two libraries therefore agree on a class's name, never on
// the address of its record: compare ClassName(), not pointers.

#include <stdexcept>
#include <string>

class TMetaClass {
public:
   constexpr TMetaClass(const char* name, const TMetaClass* parent)
       : name_(name), parent_(parent) {}
   TMetaClass(const TMetaClass&) = delete;
   TMetaClass& operator=(const TMetaClass&) = delete;

   std::string ClassName() const { return name_; }
   const TMetaClass* ClassParent() const { return parent_; }

private:
   const char* name_;
   const TMetaClass* parent_;
};

// Destructors may raise (noexcept(false)); the object registry frees its
// objects one by one and swallows what they raise, so one failing object
// never keeps the others alive.
// The destructors with noexcept(false) have empty bodies, not "= default":
// Clang 14 refuses a noexcept(false) destructor defaulted inside its class,
// which it cannot check before the class ends.
class TObject {
public:
   TObject() = default;
   TObject(const TObject&) = delete;
   TObject& operator=(const TObject&) = delete;
   virtual ~TObject() noexcept(false) {}

   static const TMetaClass* ClassRef() {
      static const TMetaClass meta{"TObject", nullptr};
      return &meta;
   }
   virtual const TMetaClass* ClassType() const { return ClassRef(); }
   std::string ClassName() const { return ClassType()->ClassName(); }
   const TMetaClass* ClassParent() const { return ClassType()->ClassParent(); }
};

// Gives a class its run-time record and name. Put it first in the class body:
//    class TInfoset : public VTInfoset { QV_CLASSE(TInfoset, VTInfoset) ... };
#define QV_CLASSE(Classe, Base)                                \
public:                                                        \
   static const TMetaClass* ClassRef() {                       \
      static const TMetaClass meta{#Classe, Base::ClassRef()}; \
      return &meta;                                            \
   }                                                           \
   const TMetaClass* ClassType() const override {              \
      return ClassRef();                                       \
   }                                                           \
                                                               \
private:

// The runtime's exception class: what operations catch at their own level and
// turn into a false answer.
class Exception : public std::runtime_error {
public:
   using std::runtime_error::runtime_error;
};
