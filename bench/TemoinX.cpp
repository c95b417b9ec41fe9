/*
 * Times a start-up from outside the started process, as a client of the X server that records when
 * each change of pixels reaches it. The constructor connects, subscribes to the root window's map
 * and unmap notifications and puts a DAMAGE watch on the root. lire drains the pending events: a
 * map, then a departure, bound the interval in which each damage event's arrival time is kept.
 * recommencer forgets what was seen before a launch, and attendreDepart waits on the connection's
 * socket until a departure or a deadline. Built without VYR_TEMOIN_X, it is never available and
 * keeps its reason.
 */
#include "TemoinX.h"

#include <QString>

#include <chrono>
#include <poll.h>

#ifdef VYR_TEMOIN_X
#include <xcb/damage.h>
#include <xcb/xcb.h>
#endif

namespace vyr::bench {

namespace {

qint64 maintenantNs()
{
    // Nanoseconds on the steady clock, comparable only with other readings of that clock.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

struct TemoinX::Etat
{
    QString raison;
    bool mappee = false; // a top-level window was mapped
    bool partie = false; // then a top-level window was unmapped or destroyed
    // -1 until a damage event arrives between a map and a departure.
    qint64 dernier = -1;
#ifdef VYR_TEMOIN_X
    xcb_connection_t* connexion = nullptr;
    // The server numbers the extension's events from this base, so DAMAGE's notify arrives as this
    // plus XCB_DAMAGE_NOTIFY.
    uint8_t premierEvenementDamage = 0;
#endif
};

TemoinX::TemoinX()
    : d(std::make_unique<Etat>())
{
#ifdef VYR_TEMOIN_X
    int ecran = 0;
    // A null name takes the display from DISPLAY; ecran receives the default screen's number.
    d->connexion = xcb_connect(nullptr, &ecran);
    // xcb_connect returns a connection even when it fails, so the error is read from it and it is
    // still disconnected.
    if (xcb_connection_has_error(d->connexion)) {
        d->raison = QStringLiteral("pas de serveur X (DISPLAY)");
        xcb_disconnect(d->connexion);
        d->connexion = nullptr;
        return;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(d->connexion, &xcb_damage_id);
    if (!damage || !damage->present) {
        d->raison = QStringLiteral("le serveur X n'a pas l'extension DAMAGE");
        xcb_disconnect(d->connexion);
        d->connexion = nullptr;
        return;
    }
    d->premierEvenementDamage = damage->first_event;
    // The extension must be told the version the client speaks before it is used.
    free(xcb_damage_query_version_reply(d->connexion, xcb_damage_query_version(d->connexion, 1, 1), nullptr));
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d->connexion));
    // Walks the roots up to the default screen.
    for (int i = 0; i < ecran && it.rem; ++i)
        xcb_screen_next(&it);
    const xcb_window_t racine = it.data->root;
    // The windows of the started program are children of the root (no window manager under
    // xvfb-run); the damage of the root takes in what is drawn in them.
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d->connexion, racine, XCB_CW_EVENT_MASK, &masque);
    // Raw rectangles report every damaged area as its own event, with no acknowledgement needed
    // before the next one.
    xcb_damage_create(d->connexion, xcb_generate_id(d->connexion), racine, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(d->connexion);
#else
    d->raison = QStringLiteral("programme de mesure construit sans xcb-damage");
#endif
}

TemoinX::~TemoinX()
{
#ifdef VYR_TEMOIN_X
    if (d->connexion)
        xcb_disconnect(d->connexion);
#endif
}

bool TemoinX::disponible(QString* raison) const
{
    if (raison)
        *raison = d->raison;
#ifdef VYR_TEMOIN_X
    return d->connexion != nullptr;
#else
    return false;
#endif
}

int TemoinX::descripteur() const
{
#ifdef VYR_TEMOIN_X
    if (d->connexion)
        return xcb_get_file_descriptor(d->connexion);
#endif
    return -1;
}

void TemoinX::recommencer()
{
    lire(); // what came before the launch is not part of it
    d->mappee = false;
    d->partie = false;
    d->dernier = -1;
}

void TemoinX::lire()
{
#ifdef VYR_TEMOIN_X
    if (!d->connexion)
        return;
    while (xcb_generic_event_t* e = xcb_poll_for_event(d->connexion)) {
        const qint64 arrivee = maintenantNs();
        // The high bit marks events sent by another client; masked so these match the same types.
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            d->mappee = true;
        } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
            if (d->mappee)
                d->partie = true;
        } else if (type == d->premierEvenementDamage + XCB_DAMAGE_NOTIFY) {
            // The time is when lire reads the event, so it is only as exact as lire is called
            // promptly.
            if (d->mappee && !d->partie)
                d->dernier = arrivee;
        }
        free(e);
    }
#endif
}

bool TemoinX::attendreDepart(int delaiMs)
{
    const qint64 limite = maintenantNs() + qint64(delaiMs) * 1000000;
    lire();
    // With no connection the descriptor is -1, the loop never runs, and false is returned.
    while (!d->partie && descripteur() >= 0) {
        // Whole milliseconds left: 0.9 ms left rounds to 0 and ends the wait.
        const qint64 reste = (limite - maintenantNs()) / 1000000;
        if (reste <= 0)
            break;
        pollfd p { descripteur(), POLLIN, 0 };
        ::poll(&p, 1, int(reste));
        lire();
    }
    return d->partie;
}

qint64 TemoinX::dernierDessinNs() const
{
    return d->dernier;
}

} // namespace vyr::bench
