"""An SMTP sink for the tests: keeps every accepted mail as a numbered file.

  smtp_sink.py --port P --dir D [--user U --password W] [--cert C --key K]

With a user, a login is required (also without TLS, as on a local relay);
with a certificate, STARTTLS is offered and required. Recipients whose
address begins with "abgelehnt" are refused with 550.
"""
import argparse
import os
import ssl
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Sink:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("abgelehnt"):
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        name = os.path.join(self.folder, "%04d.eml" % self.count)
        with open(name + ".tmp", "wb") as f:
            f.write(("X-Envelope-From: %s\r\nX-Envelope-To: %s\r\nX-Auth: %s\r\n" % (
                envelope.mail_from, ",".join(envelope.rcpt_tos),
                bool(session.authenticated))).encode())
            f.write(envelope.original_content)
        os.rename(name + ".tmp", name)
        return "250 Message accepted"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--dir", required=True)
    p.add_argument("--user", default="")
    p.add_argument("--password", default="")
    p.add_argument("--cert", default="")
    p.add_argument("--key", default="")
    a = p.parse_args()

    def check(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == a.user
              and auth_data.password.decode() == a.password)
        return AuthResult(success=ok, handled=False)

    extra = {}
    if a.cert:
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(a.cert, a.key)
        extra = {"tls_context": ctx, "require_starttls": True}
    controller = Controller(Sink(a.dir), hostname="127.0.0.1", port=a.port,
                            authenticator=check if a.user else None,
                            auth_required=bool(a.user), auth_require_tls=bool(a.cert),
                            **extra)
    controller.start()
    print("smtp sink on", a.port, flush=True)
    while True:
        time.sleep(3600)


main()
