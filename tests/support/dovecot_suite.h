// One dovecot for all tests of a suite (starting it takes a moment), with an
// empty inbox before each test, mixed into a fixture:
//
//   class Postfach : public test::MitDovecot<::testing::Test> {};
//
// A server that cannot start fails every test of the suite with the reason.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "support/dovecot_server.h"

namespace kw::test {

// Deletes every mail of the inbox (over IMAP4, as a client would).
void empty_inbox(DovecotServer& server);

template <typename Basis>
class MitDovecot : public Basis {
  protected:
    static void SetUpTestSuite() {
        try {
            server_ = new DovecotServer();
        } catch (const std::exception& e) {
            fehler_ = e.what();
        }
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        Basis::SetUp();
        ASSERT_NE(server_, nullptr) << "dovecot could not start: " << fehler_;
        empty_inbox(*server_);
    }
    DovecotServer& server() { return *server_; }

    inline static DovecotServer* server_ = nullptr;
    inline static std::string fehler_;
};

}  // namespace kw::test
