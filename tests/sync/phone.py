"""Another calendar client, as a phone would be: adds, edits and lists events with python-caldav.

Usage: phone.py URL USER PASSWORD add UID SUMMARY YYYYMMDDTHHMMSS [RRULE]
       phone.py URL USER PASSWORD add-rich UID SUMMARY YYYYMMDDTHHMMSS
       phone.py URL USER PASSWORD show UID
       phone.py URL USER PASSWORD rename SUMMARY NEW_SUMMARY
       phone.py URL USER PASSWORD delete SUMMARY
       phone.py URL USER PASSWORD summaries
"""
import sys

import caldav


def main():
    url, user, password, command, *args = sys.argv[1:]
    client = caldav.DAVClient(url=url, username=user, password=password)
    calendar = client.calendar(url=url)
    if command == "add":
        uid, summary, start = args[:3]
        rule = f"RRULE:{args[3]}\r\n" if len(args) > 3 else ""
        calendar.save_event(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\n"
            f"UID:{uid}\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;TZID=Europe/Prague:{start}\r\n"
            f"DURATION:PT1H\r\n{rule}SUMMARY:{summary}\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
        )
    elif command == "add-rich":
        # What a phone puts in an event beyond a record's fields: a place, categories, two alarms.
        uid, summary, start = args
        calendar.save_event(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\n"
            f"UID:{uid}\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;TZID=Europe/Prague:{start}\r\n"
            f"DURATION:PT1H\r\nSUMMARY:{summary}\r\nLOCATION:Hospoda U Lípy\r\nCATEGORIES:Rodina\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDESCRIPTION:Brzy\r\nEND:VALARM\r\n"
            "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT1H\r\nEND:VALARM\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n"
        )
    elif command == "show":
        (uid,) = args
        component = calendar.event_by_uid(uid).icalendar_component
        print("summary", component.get("summary"))
        print("start", component.decoded("dtstart").isoformat())
        print("location", component.get("location"))
        print("categories", component.get("categories").to_ical().decode())
        for alarm in component.walk("VALARM"):
            print("alarm", alarm.get("action"), alarm.get("trigger").to_ical().decode())
    elif command == "rename":
        old, new = args
        for event in calendar.events():
            component = event.icalendar_component
            if str(component.get("summary")) == old:
                component["summary"] = new
                event.save()
                return
        sys.exit(f"no event {old}")
    elif command == "delete":
        (summary,) = args
        for event in calendar.events():
            if str(event.icalendar_component.get("summary")) == summary:
                event.delete()
                return
        sys.exit(f"no event {summary}")
    elif command == "summaries":
        for event in calendar.events():
            print(event.icalendar_component.get("summary"))


main()
