// DATEI.lock beside a game file: one program at a time reads, changes and
// saves the file. The window holds it while its round has unsaved changes, a
// command of kugelwerkbl-cli from before it reads the file until it ends.
//
// It is an flock: the kernel drops it when its process ends, however that
// ends, so a lock never outlives its holder. The holder removes the lock
// file when it lets go; one left by a program that crashed is taken as any.
#pragma once

#include <string>

namespace kw {

class Dateisperre {
  public:
    enum class Stand {
        Gehalten,    // this object holds the lock
        Besetzt,     // another program (or another object) holds it
        Unmoeglich,  // no lock file can be made there (a folder without
                     // write access): nobody can save there either
    };

    // The lock of the game file `datei`; nothing is taken yet.
    explicit Dateisperre(std::string datei);
    ~Dateisperre();
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    // Takes the lock without waiting; held stays held.
    Stand Nimm();
    // Lets it go and removes the lock file.
    void Gib();

    bool gehalten() const { return gehalten_; }
    // The game file, as given.
    const std::string& datei() const { return datei_; }

  private:
    std::string datei_;
    int fd_ = -1;
    bool gehalten_ = false;
};

// The lock file of the game file `datei`: its real path followed by ".lock",
// so that every name of one file leads to the same lock.
std::string Sperrdatei(const std::string& datei);

// Whether `a` and `b` name the same file (it need not exist yet).
bool GleicheDatei(const std::string& a, const std::string& b);

}  // namespace kw
